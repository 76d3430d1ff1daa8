/*
 * Pins down how a number becomes text, both for readers, with the separators of their language,
 * and for programs, without them. Both ways work from fifteen significant digits, which hides the
 * noise of binary fractions such as 0.1 + 0.2. The cases sit in tables, so a new one is one more
 * row.
 */
#include "engine/report/Figure.h"
#include "engine/report/ReportLocale.h"
#include "harness/Expect.h"

namespace orvelline::engine {
namespace {

TEST(Figure, ShowsFifteenDigitsAndZerosBeyondThemInEveryLanguage) {
    // Rounding happens in two steps. The double for 1.005 lies just below it, so rounding straight
    // to two places would give 1.00; fifteen digits first restore 1.005, and the half then goes up
    // to 1.01. A result of zero loses its minus sign, as -0.001 shows.
    const struct {
        double number;
        int decimals;
        StringView locale;
        const char* shown;
    } cases[] = {
        {9.87e24, 0, u"en", "9,870,000,000,000,000,000,000,000"},
        {4935000000000000000000000.0 + 4935000000000000000000000.0, 2, u"en", "9,870,000,000,000,000,000,000,000.00"},
        {12345678901234567890.0, 2, u"en", "12,345,678,901,234,600,000.00"},
        {58972871323024293.37, 2, u"de", "58.972.871.323.024.300,00"},
        {123456789012345.123456, 6, u"fr", "123\u00A0456\u00A0789\u00A0012\u00A0345,000000"},
        {-123456789012345678.0, 0, u"ja", "-123,456,789,012,346,000"},
        {1e21, 0, u"es", "1.000.000.000.000.000.000.000"},
        {1e15, 1, u"it", "1.000.000.000.000.000,0"},
        {1e-7, 6, u"ko", "0.000000"},
        {1e-7, 8, u"zh", "0.00000010"},
        {0.1 + 0.2, 15, u"en", "0.300000000000000"},
        {0.1 + 0.2 - 0.3, 20, u"en", "0.00000000000000005551"},
        // Halves round away from zero, and at the fifteenth digit before the places shown.
        {999999999999999.5, 1, u"en", "1,000,000,000,000,000.0"},
        {99999999999999.95, 2, u"en", "100,000,000,000,000.00"},
        {-999999999999999.4, 0, u"en", "-999,999,999,999,999"},
        {1.005, 2, u"en", "1.01"},
        {0.125, 2, u"en", "0.13"},
        {-2.5, 0, u"en", "-3"},
        {9.96, 1, u"en", "10.0"},
        {0.6, 0, u"en", "1"},
        {0.4, 0, u"en", "0"},
        {-0.001, 2, u"de", "0,00"},
        {-0.05, 3, u"de", "-0,050"},
        {-1234.5, 2, u"it", "-1.234,50"},
        {-0.0, 0, u"en", "0"},
        {1.7976931348623157e308, 0, u"en", nullptr},
    };
    for (const auto& each : cases) {
        const String shown = ReportLocale::Named(each.locale).formatNumber(each.number, each.decimals);
        // A null text marks the largest double, whose 309 digits are checked in two parts: the
        // first fifteen with their four commas make 19 characters, and what follows may hold just
        // zeros and commas.
        if (each.shown) {
            EXPECT_EQ(ToUtf8(shown), each.shown) << each.number;
        } else {
            EXPECT_EQ(ToUtf8(shown.substr(0, 19)), "179,769,313,486,232") << "the largest double";
            EXPECT_EQ(shown.find_first_not_of(u"0,", 19), String::npos);
        }
    }
}

TEST(Figure, KnowsThePlacesOfItsDigitsAndTheTextThatAProgramReads) {
    // The decimals are those left after rounding to fifteen digits, so 0.1 + 0.2 has one and not
    // seventeen. Very large and very small numbers take an exponent in their text.
    const struct {
        double number;
        int decimals;
        const char* text;
    } cases[] = {
        {0.1 + 0.2, 1, "0.3"},
        {1.5e3, 0, "1500"},
        {12345678901234567890.0, 0, "1.23456789012346e+19"},
        {9.87e24, 0, "9.87e+24"},
        {-1234.5, 1, "-1234.5"},
        {1e-7, 7, "1e-7"},
        {0.0, 0, "0"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(DecimalsOfFigure(each.number), each.decimals) << each.number;
        EXPECT_EQ(FigureText(each.number), each.text);
    }
}

}  // namespace
}  // namespace orvelline::engine
