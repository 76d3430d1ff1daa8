// How a reader's language writes numbers and dates, and the few words that a page adds to the report's own.
#pragma once

#include "engine/report/PageModel.h"
#include "engine/report/Value.h"

namespace orvelline::engine {

struct ReportLocale {
    StringView name;
    char16_t decimalPoint;
    char16_t thousandsSeparator;
    StringView datePattern;  // "y", "m" and "d" stand for the three numbers
    StringView total;
    StringView grandTotal;
    StringView continued;
    StringView blank;
    StringView noRecords;
    StringView pagePattern;  // "#" stands for the page's number, "$" for the last one

    // By a name such as "de-CH", else by its language, else American English.
    static const ReportLocale& Named(StringView name);
    static const ReportLocale& Of(LCID locale);
    // The same numbers and dates, in words that ISO 8859-1 holds: the language's own, else English.
    const ReportLocale& inLatin1() const;

    // With the language's separators, and no more digits than a figure keeps.
    String formatNumber(double number, int decimals) const;
    String formatPageNumber(int32_t number, int32_t last) const;
    Cell format(const ValueView& value, FieldType type, int decimals) const;
};

}  // namespace orvelline::engine
