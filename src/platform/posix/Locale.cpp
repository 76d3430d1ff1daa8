/*
 * Finds the number and date conventions for an LCID in a fixed table, with one pass for the exact
 * locale and one for the language alone.
 */
#include "platform/posix/Locale.h"

namespace orvelline::posix {
namespace {

// The order matters: the first entry of a language wins the second pass, and the very first entry
// serves unknown languages.
constexpr Locale kLocales[] = {
    {1033, u'.', u',', u'$', u"M/d/yyyy", u"h:mm:ss tt"},
    {2057, u'.', u',', u'£', u"dd/MM/yyyy", u"HH:mm:ss"},
    {1031, u',', u'.', u'€', u"dd.MM.yyyy", u"HH:mm:ss"},
    {3082, u',', u'.', u'€', u"dd/MM/yyyy", u"H:mm:ss"},
    {1036, u',', u'\u00A0', u'€', u"dd/MM/yyyy", u"HH:mm:ss"},
    {1040, u',', u'.', u'€', u"dd/MM/yyyy", u"HH:mm:ss"},
    {1041, u'.', u',', u'¥', u"yyyy/MM/dd", u"H:mm:ss", u"午前", u"午後"},
    {1042, u'.', u',', u'₩', u"yyyy-MM-dd", u"tt h:mm:ss", u"오전", u"오후"},
    {2052, u'.', u',', u'¥', u"yyyy/M/d", u"H:mm:ss", u"上午", u"下午"},
};

}  // namespace

const Locale& FindLocale(LCID lcid) {
    constexpr LCID kLanguageAndCountry = 0xFFFF;
    constexpr LCID kLanguage = 0x3FF;
    // 3084 has no entry, but 3084 & 0x3FF is 12, as is 1036 & 0x3FF, so it gets the entry of 1036.
    for (const LCID mask : {kLanguageAndCountry, kLanguage}) {
        for (const Locale& locale : kLocales) {
            if ((locale.lcid & mask) == (lcid & mask)) return locale;
        }
    }
    return kLocales[0];
}

}  // namespace orvelline::posix
