/*
 * Feeds prompt texts to ParsePromptValue and compares the values that come out. The tests hold
 * tables of Case rows, and Parse carries each row through a fresh ParameterField with its type and
 * limits into an empty ParameterValues, whose description is the result. Three outcomes are told
 * apart: a description of what was read, an empty string where the value was dropped, and a raised
 * failure where the text could not be read.
 */
#include "harness/Expect.h"
#include "harness/ParameterText.h"
#include "support/ComCall.h"
#include "support/PromptValue.h"

namespace orvelline {
namespace {

using enum ValueType;

// Plain rows fill the members in this order, so a new member belongs at the end. Rows that need
// another locale name their members and leave the limits empty.
struct Case {
    ValueType type;
    StringView text;
    std::string expected;
    Variant minimum;
    Variant maximum;
    LCID lcid = 1033;
};

// An empty Variant stands for no limit and becomes a null object, so {} as a minimum followed by 5
// sets a maximum alone.
ComPtr<IDiscreteValue> LimitOf(const Variant& value) {
    if (value.empty()) return nullptr;
    auto limit = Create(coclass::DiscreteValue);
    Call(limit, &IDiscreteValue::putValue, value);
    return limit;
}

std::string Parse(const Case& c) {
    const auto field = Create(coclass::ParameterField);
    Call(field, &IField::putValueType, c.type);
    Call(field, &IParameterField::putMinimumValue, LimitOf(c.minimum));
    Call(field, &IParameterField::putMaximumValue, LimitOf(c.maximum));
    const auto values = Create(coclass::ParameterValues);
    ParsePromptValue(field.get(), values.get(), c.text, c.lcid);
    return test::DescribeValues(values.get());
}

TEST(PromptValue, TakesTheTypeOfItsField) {
    // A bracket tells whether its bound is included, and a bound left out is shown as *. Only the
    // outermost brackets count: "(a[_srRANGE_]b)" keeps a[ and ]b as its bounds. The year 67538 is
    // 65536 + 2002, so a cut to 16 bits would pass as 2002; the row expects no date.
    const Case cases[] = {
        {Number, u"1.5", "1.5"},
        {.type = Currency, .text = u"1,5", .expected = "1.5", .lcid = 1031},
        {Boolean, u"True", "true"},
        {ValueType::String, u" a b ", "' a b '"},
        {Date, u"_srNULL_", "null"},
        {Date, u"Date( 2002, 2, 28", "#2002-02-28 00:00:00#"},
        {Date, u"date(2002,2)", "##"},
        {Date, u"date(67538,2,28)", "##"},
        {Time, u"time(13,5)", "#1899-12-30 13:05:00#"},
        {DateTime, u"datetime(2002,2,28,13,5,9)", "#2002-02-28 13:05:09#"},
        {Number, u"[10_srRANGE_20)", "[10..20)"},
        {Number, u"[_srRANGE_5]", "*..5]"},
        {Number, u"(_srNULL__srRANGE_]", "(null..*"},
        {ValueType::String, u"(a[_srRANGE_]b)", "('a['..']b')"},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c), c.expected) << ToUtf8(c.text);
}

TEST(PromptValue, OutsideTheLimitsOfItsFieldIsDropped) {
    // Limits include their ends, and a text limit of "5" works for a number. For strings they are
    // lengths: abcdef has 6 characters against a maximum of 5. A range is dropped whole if one end
    // fails or is open on a side that has a limit. The Boolean row shows a minimum of 5 having no
    // effect.
    const Case cases[] = {
        {Number, u"5", "5", 5, u"5"},
        {Number, u"5.5", "", {}, 5},
        {Number, u"_srNULL_", "", 1},
        {Number, u"[2_srRANGE_)", "[2..*", 1},
        {Number, u"[2_srRANGE_)", "", {}, 9},
        {Number, u"(_srRANGE_5]", "", 1},
        {ValueType::String, u"abc", "'abc'", 3, 5},
        {ValueType::String, u"abcdef", "", 3, 5},
        {ValueType::String, u"[ab_srRANGE_abcd]", "", 3},
        {Date, u"date(2002,2,30)", "", Variant::Date(0)},
        {Boolean, u"0", "false", 5},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c), c.expected) << ToUtf8(c.text);
}

// A separator between digits parts groups of three, in the visitor's locale: one before fewer or more digits is no
// number, where the system's conversion would read a figure ten or a hundred times too large.
TEST(PromptValue, ReadsANumberAsTheVisitorsLocaleWritesIt) {
    const Case cases[] = {
        {.type = Number, .text = u"1.494,5", .expected = "1494.5", .lcid = 1031},
        {.type = Number, .text = u"-1.494.000", .expected = "-1494000", .lcid = 1031},
        {.type = Currency, .text = u"1494,50", .expected = "1494.5", .lcid = 1031},
        {.type = Number, .text = u"1\u00A0494,5", .expected = "1494.5", .lcid = 1036},
        {.type = Number, .text = u"1,494.5", .expected = "1494.5"},
        {.type = Number, .text = u"1.5e3", .expected = "1500"},
    };
    for (const Case& c : cases) EXPECT_EQ(Parse(c), c.expected) << ToUtf8(c.text);
    // These rows give no expected text, because Parse must raise before it returns one.
    const Case refused[] = {
        {.type = Number, .text = u"1494.5", .lcid = 1031},
        {.type = Currency, .text = u"2.50", .lcid = 1031},
        {.type = Number, .text = u"1.5e3", .lcid = 1031},
        {.type = Number, .text = u"2,50"},
        {.type = Number, .text = u"1,5e3"},
        {.type = Number, .text = u"1,4945"},
    };
    for (const Case& c : refused) {
        EXPECT_EQ(test::FailureOf([&] { Parse(c); }).hr, DISP_E_TYPEMISMATCH) << ToUtf8(c.text) << " " << c.lcid;
    }
}

TEST(PromptValue, RaisesWhatItCannotRead) {
    EXPECT_EQ(test::FailureOf([] { Parse({Number, u"many"}); }).hr, DISP_E_TYPEMISMATCH);
    // Without an opening bracket the text is not taken as a range, so it fails as a number would.
    EXPECT_EQ(test::FailureOf([] { Parse({Number, u"_srRANGE_5]"}); }).hr, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(test::FailureOf([] { ParsePromptValue(nullptr, nullptr, u"[_srRANGE_]", 1033); }).hr, E_INVALIDARG);
}

}  // namespace
}  // namespace orvelline
