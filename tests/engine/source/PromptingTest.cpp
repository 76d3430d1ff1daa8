/*
 * Checks when a source shows data and when it asks for a logon or a parameter value instead. Both
 * fixtures put answers into the shared request state and ask for the first page, which gives
 * either record ids or a failure to compare. Logons go into one list that the state holds for the
 * whole test, so later entries compete with earlier ones. Parameter answers start from the fields
 * that the source itself prompts for, and are put back into the state with their values.
 */
#include "SourceFixture.h"

namespace orvelline::engine {
namespace {

using testing::HasSubstr;

std::string Connection(const std::string& server) {
    return R"("connections": [{"server": ")" + server +
           R"(", "database": "DB", "user": "ann", "passwordSetting": "Secret"}])";
}

class Logons : public SourceFixture {
protected:
    // The list is handed over once, while still empty. What a test adds later is seen by the next
    // page request, as the state refers to this same list.
    Logons() { Call(state_, &IReportStateInfo::putLogOnInfo, logons_); }

    // Without a server the logon fits any connection; with one it fits only the connection to that
    // server. Entries are appended and stay until the test ends.
    void add(StringView user, StringView password, StringView server = {}) const {
        const auto logon = Create(coclass::ConnectionInfo);
        Call(logon, &IConnectionInfo::putUserName, user);
        Call(logon, &IConnectionInfo::putPassword, password);
        if (!server.empty()) {
            Call(Get(logon, &IConnectionInfo::getAttributes), &IPropertyBag::putString,
                 connection_attribute::kServerName, server);
        }
        Call(logons_, &IConnectionInfos::Add, logon);
    }

    test::ScopedSetting secret_{u"Secret", u"sesame"};
    ComPtr<IConnectionInfos> logons_ = Create(coclass::ConnectionInfos);
};

TEST_F(Logons, TheLastThatFitsMustBeRight) {
    open(Connection("SRV"));
    EXPECT_EQ(failure().hr, kLogonRequired);

    // Near misses: empty, cut short, repeated, in another case, and the right password under
    // another user.
    const std::pair<StringView, StringView> wrong[] = {
        {u"ann", u""}, {u"ann", u"sesam"}, {u"ann", u"sesamesesame"}, {u"ann", u"Sesame"}, {u"bob", u"sesame"}};
    for (const auto& [user, password] : wrong) {
        // Each round starts with a right logon, which comes after the wrong one of the round
        // before and so overrules it. The wrong one is then last and must fail, although right
        // ones stand before it.
        add(u"ann", u"sesame");
        EXPECT_EQ(ids(), "abcd");
        add(user, password, u"SRV");
        EXPECT_EQ(failure().hr, kLogonRequired) << ToUtf8(password);
        // "esam" is common to the right password and the near misses, so the message may quote
        // neither what is expected nor what was tried.
        EXPECT_THAT(failure().description, testing::Not(HasSubstr("esam")));
    }
    add(u"ann", u"sesame", u"SRV");
    // Being last does not matter here, as a logon for another server does not fit "SRV".
    add(u"ann", u"wrong", u"Elsewhere");
    EXPECT_EQ(ids(), "abcd");
}

TEST_F(Logons, AMissingSettingIsNoEmptyPassword) {
    open(Connection("SRV"));
    // Hides the fixture's value for the rest of the test. An empty password must not count as
    // equal to a setting that is not there.
    const test::ScopedSetting missing(u"Secret", std::nullopt);
    add(u"ann", u"");
    EXPECT_THAT(failure().description, HasSubstr("the setting \"Secret\" is missing"));
}

TEST_F(Logons, ASubreportAsksForItsOwnAndAlsoNeedsThoseOfTheMainReport) {
    define(u"other", Connection("SUB"));
    open(Connection("SRV") + R"(, "subreports": [{"name": "Sub", "report": "other"}])");
    enterSubreport(u"Sub");
    // The prompt for the subreport lists its own connection alone, with no password filled in.
    const auto asked = Get(source_, &IReportSource::getPromptConnectionInfos, Prompting(u"Sub"));
    ASSERT_EQ(Get(asked, &IConnectionInfos::get_Count), 1);
    const auto logon = Get(asked, &IConnectionInfos::get_Item, 0);
    EXPECT_TRUE(Get(logon, &IConnectionInfo::getPassword).isNull());

    Call(logon, &IConnectionInfo::putPassword, u"sesame");
    Call(logons_, &IConnectionInfos::Add, logon);
    // The subreport's logon is right by now, but the main report's connection is checked as well.
    EXPECT_THAT(failure().description, HasSubstr("\"SRV\" needs a valid logon"));
    add(u"ann", u"sesame", u"SRV");
    EXPECT_EQ(ids(), "abcd");
    // The list holds this same object, so clearing its password takes back the logon that was
    // accepted above.
    Call(logon, &IConnectionInfo::putPassword, nullptr);
    EXPECT_THAT(failure().description, HasSubstr("\"SUB\" needs a valid logon"));
}

class Parameters : public SourceFixture {
protected:
    using Values = std::vector<ComPtr<IParameterValue>>;

    static ComPtr<IParameterValue> One(const Variant& value) {
        auto discrete = Create(coclass::DiscreteValue);
        Call(discrete, &IDiscreteValue::putValue, value);
        return discrete;
    }

    // Sets no end value, so the range is open upwards: from 3 January it takes in c and d.
    static ComPtr<IParameterValue> From(const Variant& start, RangeBound bound) {
        auto range = Create(coclass::RangeValue);
        Call(range, &IRangeValue::putStartValue, start);
        Call(range, &IRangeValue::putLowerBoundType, bound);
        return range;
    }

    // Answers the prompt's only field, and gives the ids that are then shown, or "ask".
    std::string answer(const Values& values) const {
        // Asks for new fields each time, so values from an earlier answer do not add up.
        const auto fields = Get(source_, &IReportSource::getPromptParameterFields, Prompting());
        const auto field = Query<IParameterField>(Get(fields, &IParameterFields::get_Item, 0));
        for (const auto& value : values) {
            Call(Get(field, &IParameterField::getCurrentValues), &IParameterValues::Add, value);
        }
        Call(state_, &IReportStateInfo::putParameterFields, fields);
        // Only a missing or refused parameter value reads as "ask". Otherwise ids() asks for the
        // page again, and an empty text means that the report ran and found no records.
        return failure().hr == kParameterRequired ? "ask" : ids();
    }
};

TEST_F(Parameters, OnlyAValueThatTheParameterAllowsShowsData) {
    // These texts stop inside the parameter's object, so that a case can append options such as
    // "multiple". The loop closes the object and the array with "}]".
    const std::string number = R"("filter": "{T.N} = {?P}", "parameters": [{"name": "P", "type": "number")";
    const std::string date =
        R"("filter": "{T.Day} = {?P}", "parameters": [{"name": "P", "type": "date", "range": true)";
    const std::string text = R"("filter": "{T.Land} = {?P}", "parameters": [{"name": "P", "type": "text")";
    constexpr DATE kThirdOfJanuary = 45660;
    const struct {
        std::string keys;
        Values values;
        const char* shown;
    } cases[] = {
        {number, {}, "ask"},
        {number, {One(2)}, "b"},
        {number, {One(u"3")}, "c"},
        {number, {One(u"many")}, "ask"},
        {number, {One(1), One(4)}, "ask"},
        {number + R"(, "multiple": true)", {One(1), One(4)}, "ad"},
        {number, {One(Variant::Null())}, "ask"},
        {number + R"(, "nullable": true)", {One(Variant::Null())}, ""},
        {number + R"(, "minimum": 2)", {One(1)}, "ask"},
        {number, {From(2, RangeBound::Inclusive)}, "ask"},
        {number + R"(, "range": true, "maximum": 3)", {From(2, RangeBound::Inclusive)}, "ask"},
        {date, {One(Variant::Date(kThirdOfJanuary + 0.5))}, "c"},
        {date, {One(Variant::Date(-657435))}, "ask"},
        {date, {From(u"2025-01-03", RangeBound::Inclusive)}, "cd"},
        {date, {From(u"2025-01-03", RangeBound::Exclusive)}, "d"},
        {text + R"(, "maximum": 3)", {One(u"East")}, "ask"},
        {text + R"(, "choices": ["West"])", {One(u"East")}, "a"},
        {text + R"(, "choices": ["West"], "onlyChoices": true)", {One(u"East")}, "ask"},
    };
    std::string opened;
    for (const auto& each : cases) {
        // Cases that follow one another on the same file must not be served each other's rows.
        if (std::exchange(opened, each.keys) != each.keys) open(each.keys + "}]");
        EXPECT_EQ(answer(each.values), each.shown) << "case " << &each - cases;
    }
}

TEST_F(Parameters, ThoseOfASubreportAreNeededOnlyInsideIt) {
    define(u"other", R"("filter": "{T.N} > {?P}", "parameters": [{"name": "P", "type": "number"}])");
    open(R"("subreports": [{"name": "Sub", "report": "other"}])");
    // The main report runs without a value, although the prompt already lists the subreport's
    // field.
    EXPECT_EQ(answer({}), "abcd");
    enterSubreport(u"Sub");
    EXPECT_EQ(answer({}), "ask");
    EXPECT_EQ(answer({One(2)}), "cd");
}

}  // namespace
}  // namespace orvelline::engine
