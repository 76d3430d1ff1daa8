/*
 * Checks date values, time spans and the texts made from them against known calendar days. A
 * DateTimeValue keeps an OLE date, and one refused setter makes it invalid, which then passes
 * through arithmetic, field access and formatting without an exception. FormatTimeText, by
 * contrast, raises an error for a number out of range.
 */
#include "harness/Expect.h"
#include "support/DateText.h"
#include "support/DateTimeValue.h"

namespace orvelline {
namespace {

TEST(DateTimeValue, IsValidFromTheFirstToTheLastSecondOfItsYears) {
    DateTimeValue date;
    EXPECT_TRUE(date.setDateTime(100, 1, 1, 12, 0, 0));
    EXPECT_TRUE(date.isNoon());
    EXPECT_TRUE(date.setDateTime(9999, 12, 31, 23, 59, 59));
    EXPECT_EQ(date.getSecond(), 59);
    EXPECT_FALSE(date.setDate(1900, 2, 29));
    // An invalid date holds the day just before the first valid one, 1 January 100, so no real
    // date can be mistaken for it.
    EXPECT_EQ(date.value(), -657435.0);
    EXPECT_EQ(date.getYear(), DateTimeValue::kNoField);
    EXPECT_FALSE(date.isLeapYear());
    EXPECT_FALSE((date + DateTimeSpanValue(5)).isValid());
    EXPECT_FALSE((DateTimeValue() - date).isValid());
}

TEST(DateTimeValue, KnowsItsCalendar) {
    const DateTimeValue date(CalendarTime{2000, 12, 31});
    EXPECT_EQ(date.getDayOfYear(), 366);
    // A Sunday, counted as 1.
    EXPECT_EQ(date.getDayOfWeek(), 1);
    EXPECT_TRUE(date.isLeapYear());
    EXPECT_TRUE(date.isMidnight());
    EXPECT_EQ(DateTimeValue::FromMoment(1'000'000'000).getYear(), 2001);
}

TEST(DateTimeValue, CountsTheTimeOfDayForwardsBeforeDayZero) {
    const DateTimeValue morning(-1.25);
    EXPECT_TRUE(DateTimeValue(-1.0) < morning && morning < DateTimeValue(0.0));
    // -1.25 is 06:00 on the day before day zero, so it lies 0.75 days before zero on a straight
    // time line. Arithmetic must go over that line: -0.75 + 1 is 0.25, and -0.75 - 0.5 is -1.25,
    // which is day -2 at 18:00 and is written -2.75. Adding to the raw number would give wrong
    // times.
    EXPECT_EQ((morning + DateTimeSpanValue(1)).value(), 0.25);
    EXPECT_EQ((morning - DateTimeSpanValue(0.5)).value(), -2.75);
    EXPECT_EQ((DateTimeValue(0.0) - morning).value(), 0.75);
}

TEST(DateTimeValue, ReadsAndWritesTexts) {
    DateTimeValue date;
    ASSERT_TRUE(date.parse(u"03.02.2002 13:05:00", DateTimeValue::Portion::Whole, 1031));
    EXPECT_EQ(date.format(DateTimeValue::Portion::DateOnly, 1033), u"2/3/2002");
    EXPECT_EQ(date.formatWithPattern(u"%Y-%m-%d %j"), u"2002-02-03 034");
    EXPECT_EQ(date.formatDate(u"ddd 'day' d MMMM yy", 1033), u"Sun day 3 February 02");
    EXPECT_EQ(date.formatTime(u"hh:mm tt", 1033), u"01:05 PM");
    // Only the time is kept: the date in the text is dropped, and 06:00 is a quarter of a day.
    ASSERT_TRUE(date.parse(u"29.12.1899 06:00:00", DateTimeValue::Portion::TimeOnly, 1031));
    EXPECT_EQ(date.value(), 0.25);
    EXPECT_FALSE(date.parse(u"soon"));
    // The failed parse made the date invalid, and an invalid date has an empty text.
    EXPECT_EQ(date.format(), u"");
}

TEST(DateText, IsALiteralOfTheTypeOrATimeOfDay) {
    const DATE date = DateTimeValue(CalendarTime{2002, 2, 8, 13, 5, 0}).value();
    EXPECT_EQ(FormatDateLiteral(date, ValueType::Date).view(), u"Date(2002,2,8)");
    EXPECT_EQ(FormatDateLiteral(date, ValueType::Time).view(), u"Time(13,5,0)");
    EXPECT_EQ(FormatDateLiteral(date, ValueType::DateTime).view(), u"DateTime(2002,2,8,13,5,0)");
    EXPECT_TRUE(FormatDateLiteral(date, ValueType::Number).isNull());
    EXPECT_EQ(FormatTimeText(1031, date), u"13:05:00");
    // A whole number has no time of day, so the text is empty and not midnight.
    EXPECT_EQ(FormatTimeText(1031, 2.0), u"");
    // Locale 0 selects a fixed form with a leading T and without padding zeros.
    EXPECT_EQ(FormatTimeText(0, date), u"T13:5:0:0");
    EXPECT_EQ(test::FailureOf([] { FormatTimeText(1031, 1e9); }).hr, DISP_E_OVERFLOW);
}

TEST(DateTimeSpanValue, GivesBackTheFieldsThatItWasSetFrom) {
    DateTimeSpanValue span;
    // Minutes and seconds are seldom exact fractions of a day, so cutting off instead of rounding
    // would lose a second for some values. The day stays apart from the hours: 7 comes back, not
    // 31.
    for (int minute = 0; minute < 60; ++minute) {
        span.set(1, 7, minute, minute);
        EXPECT_EQ(std::tuple(span.getHours(), span.getMinutes(), span.getSeconds()), std::tuple(7, minute, minute));
    }
    EXPECT_EQ(DateTimeSpanValue(-0.5).getHours(), -12);
}

}  // namespace
}  // namespace orvelline
