// On Windows the system's own Automation answers, so these tests also hold our Linux implementation against it.
#include "Doubles.h"
#include "platform/Calendar.h"
#include "platform/Enumerator.h"

namespace orvelline::test {
namespace {

using namespace std::literals;

Variant Date(const CalendarTime& time) { return Variant::Date(ToOleDate(time).value()); }

TEST(Values, ACopyKeepsNullAndEmbeddedNuls) {
    // The outer Variant copies from the raw VARIANT of the inner one. The copy has to go by the
    // stored length, or the text would end after the a.
    EXPECT_EQ(Variant(Variant(Bstr(u"a\0b"sv)).get()).toString(), u"a\0b"sv);
    // A null BSTR and an empty one stay different, although Automation treats both as empty text.
    EXPECT_TRUE(Bstr::Copy(nullptr).isNull());
    EXPECT_FALSE(Bstr::Copy(Bstr(u"").get()).isNull());

    Bstr variable(u"before");
    // ByRef stores the address of the variable, and Dereference copies what is there now. A copy
    // that kept the reference would show the later assignment.
    const Variant copy = Variant::Dereference(Variant::ByRef(variable.address()).get());
    variable = Bstr(u"after");
    EXPECT_EQ(copy.toString(), u"before");
}

TEST(Values, ACopyOfAnArrayOwnsItsElements) {
    // The gadget counts as a lock while it lives, so an equal count at the end shows that both the
    // array and its copy let go of it.
    const int32_t locks = ModuleLock::Count();
    SafeArray array(VT_VARIANT, 2);
    // After detach the array owns the content. With get instead, the temporary Variant would free
    // the string at the end of the statement.
    array.elements<VARIANT>()[0] = Variant(u"text").detach();
    array.elements<VARIANT>()[1] = Variant(ComPtr<IGadget>(Make<Gadget>(u"gadget"))).detach();
    // The source array dies at the end of this statement, so the checks below can only succeed on
    // elements that were copied themselves.
    Variant copy(Variant(std::move(array)).get());

    ASSERT_EQ(copy.type(), VT_ARRAY | VT_VARIANT);
    EXPECT_EQ(Variant(ElementsOf<VARIANT>(copy.get().parray)[0]).toString(), u"text");
    EXPECT_EQ(Variant(ElementsOf<VARIANT>(copy.get().parray)[1]).toString(), u"gadget");
    copy = {};
    EXPECT_EQ(ModuleLock::Count(), locks);
}

TEST(Conversion, WritesAndReadsAsTheLocaleDoes) {
    // Currency is given in ten-thousandths: -5 is -0.0005 and 123450000 is 12345. VARIANT_TRUE is
    // -1, hence the text for true.
    const struct {
        Variant value;
        LCID lcid;
        std::string text;
    } cases[] = {
        {1.5, 1033, "1.5"},
        {1.5, 1031, "1,5"},
        {-0.25, 1036, "-0,25"},
        {1e15, 2057, "1E+15"},
        {123456789012345.0, 1041, "123456789012345"},
        {INT32_MIN, 1040, "-2147483648"},
        {true, 1033, "-1"},
        {Variant::Currency({-5}), 3082, "-0,0005"},
        {Variant::Currency({123450000}), 1033, "12345"},
        {Date({2001, 2, 3}), 1033, "2/3/2001"},
        {Date({2001, 2, 3, 0, 5, 6}), 1033, "2/3/2001 12:05:06 AM"},
        {Date({2001, 2, 3, 16, 5, 6}), 2057, "03/02/2001 16:05:06"},
        {Date({2001, 11, 12, 4, 5, 6}), 1031, "12.11.2001 04:05:06"},
        {Date({2001, 2, 3}), 1036, "03/02/2001"},
        {Date({2001, 11, 12}), 1041, "2001/11/12"},
        {Date({2001, 2, 3}), 2052, "2001/2/3"},
        {Date({1850, 1, 2, 6}), 2057, "02/01/1850 06:00:00"},
        {Date({.hour = 13}), 1033, "1:00:00 PM"},
    };
    // A date at midnight is written without its time, and a time on day zero without its date.
    // Each text is then read back in the same locale to the type it came from.
    for (const auto& [value, lcid, text] : cases) {
        EXPECT_EQ(ToUtf8(value.toString(lcid)), text);
        const auto read = Variant(FromUtf8(text)).tryChangeType(value.type(), lcid);
        ASSERT_TRUE(read) << text;
        // Seconds have no exact binary fraction of a day, so the value may differ slightly after
        // the way through text.
        EXPECT_NEAR(read->toDouble(), value.toDouble(), 1e-9) << text;
    }
}

TEST(Conversion, ReadsOtherSpellingsAndRoundsAHalfToEven) {
    const struct {
        Variant value;
        VARTYPE type;
        LCID lcid;
        std::string british;
    } cases[] = {
        {u" 1,234.5 ", VT_R8, 1033, "1234.5"},
        {u"1.234,5", VT_R8, 1031, "1234.5"},
        {u"(12)", VT_I4, 1033, "-12"},
        {u"+2e3", VT_I4, 1033, "2000"},
        {u"&HFF", VT_I4, 1033, "255"},
        {u"9007199254740993", VT_I8, 1033, "9007199254740993"},
        {2.5, VT_I4, 1033, "2"},
        {u"3.5", VT_I4, 1033, "4"},
        {u"fAlSe", VT_BOOL, 1033, "0"},
        {u"7", VT_BOOL, 1033, "-1"},
        {Variant(), VT_I4, 1033, "0"},
        {u"2001-02-03", VT_DATE, 2057, "03/02/2001"},
        {u"01-02-03", VT_DATE, 1042, "03/02/2001"},
        {u"31/12/99", VT_DATE, 1033, "31/12/1999"},
        {u"Feb 3, 2001 3 PM", VT_DATE, 1033, "03/02/2001 15:00:00"},
        {ComPtr<IGadget>(Make<Gadget>(u"42")), VT_I4, 1033, "42"},
    };
    // Results are compared as British text, day before month, whatever locale the input was read
    // in; a failed conversion shows up as "refused". Halves go to the even neighbour: 2.5 gives 2
    // and 3.5 gives 4. 9007199254740993 is 2^53 + 1, which a double can't hold, so the text must
    // reach VT_I8 without passing through one. In 31/12/99 no month can be 31, so the day is read
    // first despite the American locale.
    for (const auto& [value, type, lcid, british] : cases) {
        EXPECT_EQ(ToUtf8(value.tryChangeType(type, lcid).value_or(u"refused").toString(2057)), british);
    }
}

TEST(Conversion, TellsBadTextFromTooLarge) {
    const struct {
        Variant value;
        VARTYPE type;
        HRESULT hr;
    } cases[] = {
        {u"", VT_I4, DISP_E_TYPEMISMATCH},
        {u"12a", VT_I4, DISP_E_TYPEMISMATCH},
        {u"1 2", VT_R8, DISP_E_TYPEMISMATCH},
        {u"nan", VT_R8, DISP_E_TYPEMISMATCH},
        {u"yes", VT_BOOL, DISP_E_TYPEMISMATCH},
        {u"13/13/2001", VT_DATE, DISP_E_TYPEMISMATCH},
        {u"2/30/2001", VT_DATE, DISP_E_TYPEMISMATCH},
        {u"25:00", VT_DATE, DISP_E_TYPEMISMATCH},
        {Variant::Null(), VT_BSTR, DISP_E_TYPEMISMATCH},
        {Variant::Missing(), VT_I4, DISP_E_TYPEMISMATCH},
        {MakeEnumerator({}), VT_BSTR, DISP_E_TYPEMISMATCH},
        {u"2147483648", VT_I4, DISP_E_OVERFLOW},
        {u"1e999", VT_R8, DISP_E_OVERFLOW},
        {-1, VT_UI1, DISP_E_OVERFLOW},
        {1e15, VT_CY, DISP_E_OVERFLOW},
        {3e6, VT_DATE, DISP_E_OVERFLOW},
    };
    // Text that can't be read is a type mismatch, a readable value beyond the target's range an
    // overflow. For example, 1e15 as currency would need 1e19 ten-thousandths, more than 64 bits
    // hold, and day 3000000 lies after the last one, 2958465.
    for (const auto& each : cases) {
        EXPECT_EQ(FailureOf([&] { each.value.changeType(each.type, 1033); }).hr, each.hr) << "case " << &each - cases;
    }
}

TEST(Calendar, CountsFromDayZeroInBothDirections) {
    // Before day zero the whole part counts backwards, but the fraction still counts forwards from
    // midnight: 06:00 on 29 December 1899 is -1 and a quarter, written -1.25, not -0.75.
    const std::pair<CalendarTime, DATE> cases[] = {
        {{100, 1, 1}, -657434}, {{1899, 12, 29, 6}, -1.25}, {{2000, 2, 29, 18}, 36585.75}, {{9999, 12, 31}, 2958465}};
    for (const auto& [time, date] : cases) {
        EXPECT_EQ(ToOleDate(time), date);
        EXPECT_EQ(FromOleDate(date), time);
    }
    // This is 29 December, about 9 milliseconds before midnight. Rounding to whole seconds must
    // carry into the next day instead of giving hour 24.
    EXPECT_EQ(FromOleDate(-1.9999999), (CalendarTime{1899, 12, 30}));
    // A Tuesday, so Sunday counts as 0 here; DateTimeValue::getDayOfWeek starts at 1.
    EXPECT_EQ(DayOfWeek({2000, 2, 29}), 2);
}

TEST(Calendar, RefusesWhatIsNoDate) {
    for (const CalendarTime& time :
         {CalendarTime{99, 1, 1}, {2001, 13, 1}, {2001, 1, 0}, {1900, 2, 29}, {2001, 1, 1, 24}}) {
        EXPECT_FALSE(ToOleDate(time));
    }
    // The first two are one day beyond either end. The other two have no integer day at all, so
    // the range has to be checked before the value is converted.
    for (const DATE date : {-657435.0, 2958466.0, 1e300, std::numeric_limits<DATE>::quiet_NaN()}) {
        EXPECT_FALSE(FromOleDate(date));
    }
}

}  // namespace
}  // namespace orvelline::test
