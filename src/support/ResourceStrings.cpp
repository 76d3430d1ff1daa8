/*
 * Finds a text by locale and id in constant tables. LoadResString tries up to three languages
 * through LoadResStringForLanguage, which picks the language's table and searches it for the id.
 */
#include "support/ResourceStrings.h"

#include <algorithm>
#include <span>

#include "support/strings/Chinese.h"
#include "support/strings/English.h"
#include "support/strings/French.h"
#include "support/strings/German.h"
#include "support/strings/Italian.h"
#include "support/strings/Japanese.h"
#include "support/strings/Korean.h"
#include "support/strings/Spanish.h"

namespace orvelline {
namespace {

constexpr LCID kLanguageMask = 0xFFFF;  // the bits above hold the sort order
constexpr LCID kPrimaryLanguageMask = 0x3FF;
constexpr LCID kNeutralEnglish = 0x09;

struct Language {
    LCID id;
    std::span<const strings::Entry> texts;
};

// Korean and Chinese are tied to a country, so that a reader of Traditional Chinese is not given Simplified.
constexpr Language kLanguages[] = {
    {kNeutralEnglish, strings::kEnglish},
    {0x07, strings::kGerman},
    {0x0A, strings::kSpanish},
    {0x0C, strings::kFrench},
    {0x10, strings::kItalian},
    {0x11, strings::kJapanese},
    {0x412, strings::kKorean},
    {0x804, strings::kChinese},
};

}  // namespace

StringView LoadResString(LCID locale, StringId id) noexcept {
    // 0x0C0C is not listed, but 0x0C0C & 0x3FF is 0x0C, which is French. 0x0C04 comes down to
    // 0x04, which is not listed either, so it ends in English.
    for (const LCID language : {locale, locale & kPrimaryLanguageMask, kNeutralEnglish}) {
        const StringView text = LoadResStringForLanguage(language, id);
        if (!text.empty()) return text;
    }
    return {};
}

StringView LoadResStringForLanguage(LCID locale, StringId id) noexcept {
    const auto* language = std::ranges::find(kLanguages, locale & kLanguageMask, &Language::id);
    if (language == std::end(kLanguages)) return {};
    // The binary search needs each language's entries sorted by id. It stops at the first id that
    // is not smaller, hence the test for equality below.
    const auto entry = std::ranges::lower_bound(language->texts, id, {}, &strings::Entry::id);
    return entry != language->texts.end() && entry->id == id ? entry->text : StringView();
}

}  // namespace orvelline
