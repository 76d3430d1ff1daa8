/*
 * Turns values and page numbers into text by a table of locales built at compile time. Named finds
 * an entry by its name, and Of maps a Windows language id to such a name; both fall back on the
 * first entry. The lookups return references into static tables, which stay valid for the whole
 * run. A second table, in the same order as the first, holds entries whose words fit Latin-1, and
 * inLatin1 crosses over by index.
 */
#include "engine/report/ReportLocale.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/report/Days.h"
#include "engine/report/Figure.h"

namespace orvelline::engine {
namespace {

constexpr ReportLocale kEnglish = {
    u"en",         u'.', u',', u"m/d/y", u"Total", u"Grand total", u"continued", u"(blank)", u"No records match.",
    u"Page # of $"};

constexpr ReportLocale DayFirst(StringView name) {
    ReportLocale locale = kEnglish;
    locale.name = name;
    locale.datePattern = u"d/m/y";
    return locale;
}

// English has to stay in front, because both lookups return the first entry when nothing matches.
constexpr ReportLocale kLocales[] = {
    kEnglish,
    DayFirst(u"en-AU"),
    DayFirst(u"en-GB"),
    DayFirst(u"en-IE"),
    DayFirst(u"en-NZ"),
    {u"de", u',', u'.', u"d.m.y", u"Summe", u"Gesamtsumme", u"Fortsetzung", u"(leer)", u"Keine passenden Datensätze.",
     u"Seite # von $"},
    {u"es", u',', u'.', u"d/m/y", u"Total", u"Total general", u"continuación", u"(vacío)",
     u"No hay registros que coincidan.", u"Página # de $"},
    {u"fr", u',', u'\u00A0', u"d/m/y", u"Total", u"Total général", u"suite", u"(vide)",
     u"Aucun enregistrement ne correspond.", u"Page # sur $"},
    {u"it", u',', u'.', u"d/m/y", u"Totale", u"Totale generale", u"continua", u"(vuoto)",
     u"Nessun record corrispondente.", u"Pagina # di $"},
    {u"ja", u'.', u',', u"y/m/d", u"合計", u"総計", u"続き", u"(空白)", u"該当するレコードはありません。",
     u"# / $ ページ"},
    {u"ko", u'.', u',', u"y-m-d", u"합계", u"총합계", u"계속", u"(비어 있음)", u"일치하는 레코드가 없습니다.",
     u"# / $ 페이지"},
    {u"zh", u'.', u',', u"y/m/d", u"合计", u"总计", u"续", u"(空白)", u"没有匹配的记录。", u"第 # 页，共 $ 页"},
};

constexpr bool IsLatin1(StringView text) {
    for (const char16_t c : text) {
        if (c > 0xFF) return false;
    }
    return true;
}

// The words change all together or not at all, so a page never mixes two languages. German stays
// as it is, since "ä" lies below 0x100, while Japanese gets all six English words. The name,
// separators and date pattern are kept either way.
constexpr ReportLocale WithLatin1Words(ReportLocale locale) {
    const StringView words[] = {locale.total, locale.grandTotal, locale.continued,
                                locale.blank, locale.noRecords,  locale.pagePattern};
    if (std::ranges::all_of(words, IsLatin1)) return locale;
    locale.total = kEnglish.total;
    locale.grandTotal = kEnglish.grandTotal;
    locale.continued = kEnglish.continued;
    locale.blank = kEnglish.blank;
    locale.noRecords = kEnglish.noRecords;
    locale.pagePattern = kEnglish.pagePattern;
    return locale;
}

constexpr auto kLatin1Locales = [] {
    std::array<ReportLocale, std::size(kLocales)> locales{};
    for (size_t index = 0; index < locales.size(); ++index) locales[index] = WithLatin1Words(kLocales[index]);
    return locales;
}();

void AppendNumber(String& text, int number, ptrdiff_t leastDigits = 1) {
    // Twelve characters are enough for the longest int, -2147483648, which takes eleven. No
    // closing zero is written, so the end pointer marks the length.
    char digits[12];
    char* const end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    // Pads on the left: 7 with at least two digits becomes "07".
    for (ptrdiff_t count = end - digits; count < leastDigits; ++count) text += u'0';
    for (const char* digit = digits; digit != end; ++digit) text += static_cast<char16_t>(*digit);
}

// "h", "n" and "s" stand for the hour, the minute and the second.
void AppendMoment(String& text, const CalendarTime& time, StringView pattern) {
    // The order must match the letters searched for below, because a letter's index there picks
    // its number here.
    const int numbers[] = {time.year, time.month, time.day, time.hour, time.minute, time.second};
    for (const char16_t c : pattern) {
        const size_t slot = StringView(u"ymdhns").find(c);
        if (slot == StringView::npos) {
            text += c;
        } else {
            AppendNumber(text, numbers[slot], slot == 0 ? 4 : 2);
        }
    }
}

}  // namespace

const ReportLocale& ReportLocale::Named(StringView name) {
    // The whole name goes through the table before its language part does. Otherwise "en-GB" could
    // end at "en" and lose its day-first dates. "de-CH" has no entry of its own and is found as
    // "de" in the second pass.
    for (const StringView wanted : {name, name.substr(0, name.find_first_of(u"-_;"))}) {
        for (const ReportLocale& locale : kLocales) {
            if (EqualsIgnoreCase(locale.name, wanted)) return locale;
        }
    }
    return kLocales[0];
}

const ReportLocale& ReportLocale::Of(LCID locale) {
    constexpr LCID kLanguageBits = 0x3FF;
    constexpr std::pair<LCID, StringView> kNames[] = {
        {3081, u"en-AU"}, {2057, u"en-GB"}, {6153, u"en-IE"}, {5129, u"en-NZ"}, {0x07, u"de"}, {0x0A, u"es"},
        {0x0C, u"fr"},    {0x10, u"it"},    {0x11, u"ja"},    {0x12, u"ko"},    {0x04, u"zh"},
    };
    for (const auto& [id, localeName] : kNames) {
        // The low ten bits of an LCID are its language. Swiss German, 0x0807, masks to 0x07 and
        // gets "de"; the four English regions have ids above the mask and match only as a whole.
        if (id == locale || id == (locale & kLanguageBits)) return Named(localeName);
    }
    return kLocales[0];
}

const ReportLocale& ReportLocale::inLatin1() const {
    for (size_t index = 0; index < std::size(kLocales); ++index) {
        // Entries are told apart by address, not by name. A locale outside the first table, such
        // as one already converted, comes back unchanged, so a second call does no harm.
        if (&kLocales[index] == this) return kLatin1Locales[index];
    }
    return *this;
}

String ReportLocale::formatNumber(double number, int decimals) const {
    const FixedFigure figure(number, decimals);
    std::string_view digits = figure.digits();

    String text;
    if (digits.starts_with('-')) {
        digits.remove_prefix(1);
        // The sign is written only if some digit other than zero is left after rounding, so
        // "-0.00" is shown as "0.00".
        if (digits.find_first_not_of("0.") != std::string_view::npos) text += u'-';
    }
    // Without a decimal point, find gives npos, and the whole part is then the entire text.
    const size_t whole = std::min(digits.find('.'), digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before a digit when a multiple of three whole digits is still to come.
        // For "1234.50" the whole part has 4 digits, so at index 1 three are left, and English
        // gives "1,234.50".
        if (i > 0 && i < whole && (whole - i) % 3 == 0) text += thousandsSeparator;
        text += i == whole ? decimalPoint : static_cast<char16_t>(digits[i]);
    }
    return text;
}

String ReportLocale::formatPageNumber(int32_t number, int32_t last) const {
    String text;
    for (const char16_t c : pagePattern) {
        if (c == u'#' || c == u'$') {
            AppendNumber(text, c == u'#' ? number : last);
        } else {
            text += c;
        }
    }
    return text;
}

Cell ReportLocale::format(const ValueView& value, FieldType type, int decimals) const {
    Cell cell;
    cell.type = type;
    cell.decimals = decimals;
    // A value that is neither text nor a number keeps an empty text and no number, but still
    // carries the field's type and decimals.
    if (const auto* text = std::get_if<std::string_view>(&value)) cell.text = FromUtf8(*text);
    const auto* number = std::get_if<double>(&value);
    if (!number) return cell;

    cell.number = *number;
    if (IsNumeric(type)) {
        cell.text = formatNumber(*number, decimals);
    } else if (type == FieldType::Boolean) {
        cell.text = *number != 0 ? u"True" : u"False";
    } else {
        const CalendarTime time = FromOleDate(OleDateFromDays(*number)).value();
        // A type that is neither Date nor Time passes both tests and gets the date, a space and
        // the time.
        if (type != FieldType::Time) AppendMoment(cell.text, time, datePattern);
        if (type != FieldType::Date) AppendMoment(cell.text, time, type == FieldType::Time ? u"h:n:s" : u" h:n:s");
    }
    return cell;
}

}  // namespace orvelline::engine
