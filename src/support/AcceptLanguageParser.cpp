#include "support/AcceptLanguageParser.h"

#include "support/StringHelpers.h"

namespace orvelline {

namespace {

struct Language {
    StringView code;
    LCID lcid;
};

constexpr LCID kEnglish = 1033;

// A code counts anywhere in the tag, so the order decides: "en-DE" is German.
constexpr Language kLanguages[] = {
    {u"de", 1031}, {u"en", kEnglish}, {u"es", 3082}, {u"fr", 1036},
    {u"it", 1040}, {u"ja", 1041},     {u"zh", 2052}, {u"ko", 1042},
};

}  // namespace

AcceptLanguageParser::AcceptLanguageParser(StringView header) : languageTag_(header.substr(0, header.find(u','))) {
    if (languageTag_.empty()) languageTag_ = u"en-US";
}

LCID AcceptLanguageParser::getLcid() const {
    const String tag = FoldCase(languageTag_);
    for (const Language& language : kLanguages) {
        if (Contains(tag, language.code)) return language.lcid;
    }
    return kEnglish;
}

}  // namespace orvelline
