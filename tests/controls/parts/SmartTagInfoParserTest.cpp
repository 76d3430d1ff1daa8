/*
 * Feeds requests to the smart tag parser and compares what its getters make of them: the tagged
 * object, the report parts, the logons and the prompt values. Parse hands a query or form to Init,
 * and LogonOf and PromptsOf flatten the resulting objects to short strings, so that a table can
 * pair each input text with its outcome. The tables also pin down how odd or broken text is read.
 * Another Init on the same parser replaces the earlier results, provided that it is given a
 * request.
 */
#include "contracts/ReportPartsDefinition.h"
#include "contracts/SmartTagInfoParser.h"
#include "harness/Exchange.h"
#include "harness/Expect.h"
#include "harness/ParameterText.h"
#include "support/Bag.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

using IParser = ISorvaneReportSmartTagInfoParser;

// The Exchange is a temporary that ends with the Call, so the getters are used after it has gone.
ComPtr<IParser> Parse(const test::Asking& asking) {
    auto parser = Create(coclass::SorvaneReportSmartTagInfoParser);
    Call(parser, &IParser::Init, test::Exchange(asking).request());
    return parser;
}

// Reads the first logon alone, as user/password. An empty collection gives "none", which differs
// from a logon with both parts blank, "/".
std::string LogonOf(const std::string& text) {
    const auto logons =
        Get(Parse({.query = test::EncodeForm({{"databaselogoninfo", text}})}), &IParser::get_ConnectionInfos);
    if (Get(logons, &IConnectionInfos::get_Count) == 0) return "none";
    const auto logon = Get(logons, &IConnectionInfos::get_Item, 0);
    return ToUtf8(Get(logon, &IConnectionInfo::getUserName)) + "/" + ToUtf8(Get(logon, &IConnectionInfo::getPassword));
}

std::string PromptsOf(const std::string& text) {
    const auto fields = Get(Parse({.query = test::EncodeForm({{"promptinfo", text}})}), &IParser::get_ParameterFields);
    std::string prompts;
    for (int32_t index = 0; index < Get(fields, &IFields::get_Count); ++index) {
        const auto field = Query<IParameterField>(Get(fields, &IFields::get_Item, index));
        prompts += ToUtf8(Get(field, &IField::getName)) + ": " +
                   test::DescribeValues(Get(field, &IParameterField::getCurrentValues).get()) + "|";
    }
    return prompts;
}

// The form wins over the query where both have a name, so Ignored does not appear. The same name
// also becomes the one part of the definition, under the given data context.
TEST(SmartTagInfoParser, NamesTheTaggedObjectAndTheServerLogon) {
    const auto parser = Parse({.query = "name=Ignored",
                               .form = "reportsource=sales&datacontext=/USA/*&name=Total&kpxname=hub&kpxuserid=ann"});
    EXPECT_EQ(Get(parser, &IParser::get_ReportSource), StringView(u"sales"));
    EXPECT_EQ(Get(parser, &IParser::get_ObjectName), StringView(u"Total"));

    const Variant parts = Get(parser, &IParser::get_ReportParts);
    ASSERT_EQ(parts.type(), VT_DISPATCH);
    const auto definition = Query<ISorvaneReportPartsDefinition>(parts.object());
    EXPECT_EQ(Get(definition, &ISorvaneReportPartsDefinition::get_DataContext), StringView(u"/USA/*"));
    const auto ids = Get(definition, &ISorvaneReportPartsDefinition::get_ReportPartIDs);
    EXPECT_EQ(Get(Get(ids, &IReportPartIDs::get_Item, 0), &IReportPartID::getName), StringView(u"Total"));

    const Bag logon = Get(parser, &IParser::get_EnterpriseLogon);
    EXPECT_EQ(logon.getString(u"ze_kpx"), StringView(u"hub"));
    EXPECT_EQ(logon.getString(u"ze_usr"), StringView(u"ann"));
    // The request has neither value, yet both keys are there.
    EXPECT_TRUE(logon.contains(u"ze_pwd") && logon.contains(u"ze_auth"));
}

TEST(SmartTagInfoParser, ForgetsItsResultsForAnotherRequestOnly) {
    const auto parser = Parse({.query = "name=Total&kpxname=hub&kpxuserid=ann&promptinfo=a&databaselogoninfo=b"});
    // A response is not a request: Init refuses it and keeps what it had read.
    EXPECT_EQ(parser->Init(test::Exchange().response()), E_INVALIDARG);
    EXPECT_EQ(Get(parser, &IParser::get_ObjectName), StringView(u"Total"));

    Call(parser, &IParser::Init, test::Exchange({.query = "kpxname=hub"}).request());
    EXPECT_TRUE(Get(parser, &IParser::get_ObjectName).empty());
    ComPtr<IPropertyBag> logon;
    // kpxname without kpxuserid gives no logon, which is S_FALSE and not a failure.
    EXPECT_EQ(parser->get_EnterpriseLogon(logon.put()), S_FALSE);
    EXPECT_FALSE(Get(parser, &IParser::get_ConnectionInfos));
    EXPECT_FALSE(Get(parser, &IParser::get_ParameterFields));
}

// The first entry fixes the server and database, so bob under another key is ignored, and a value
// runs from the first equals sign, as in x=y. Quotes protect a semicolon. Keys are case-sensitive:
// a password under a.B leaves the password blank, and User-a.b leaves the user blank. A lone user
// entry, or a key without a dot, gives no logon.
TEST(SmartTagInfoParser, ReadsOneDatabaseLogon) {
    const std::pair<std::string, std::string> cases[] = {
        {"user-a-1.b.c=ann.lee;password-a-1.b.c=x=y;user-a.b=bob", "ann.lee/x=y"},
        {R"(user-a.b=";";password-a.b="p;\"w")", R"(;/p;"w)"},
        {"user-a.b=ann;", "none"},
        {"user-a=ann;password-a=pw", "none"},
        {"user-a.b=ann;password-a.B=pw", "ann/"},
        {"user-a.b=ann;secret-a.b=pw", "ann/"},
        {"User-a.b=ann;password-a.b=pw", "/pw"},
    };
    for (const auto& [text, logon] : cases) EXPECT_EQ(LogonOf(text), logon) << text;
}

// An empty place between commas is skipped, while a quoted empty string counts as a value. Longer
// values lose their first and last character even where these are no quotes, so 123 reads as 2,
// whereas a single 7 stays 7. Numbers stop at the first character that does not fit: 2e3 is 2, and
// 1.2.3 is 1.2. In a range, square brackets include the bound, round ones exclude it, and a
// missing bound is open. A key without a type, such as Other, keeps its prompt but gets no value.
TEST(SmartTagInfoParser, ReadsPromptValuesByTheTypeOfTheirKey) {
    const std::pair<std::string, std::string> cases[] = {
        {R"(promptString-Who="Smith, John","a;b=c",,"",x;promptBoolean-On="true","True")",
         "Who: 'Smith, John' 'a;b=c' '' 'x'|On: true empty|"},
        {R"(promptString-Who="open,end)", "Who: 'ope' 'n'|"},
        {R"(promptNumber-N=" -1.25 kg","2e3","1.2.3","- 1",123,7)", "N: -1.25 2 1.2 0 2 7|"},
        {R"(promptDateTime-At="2002:10:31T13:45:00Z","","2002:13")",
         "At: #2002-10-31 13:45:00# #1899-12-30 00:00:00# ##|"},
        {R"(promptCurrency-C=["10"-"20"),(5-],[-"7"],(-),[1-2-3])", "C: [10..20) (5..* *..7] *..* [1..2]|"},
        {R"(a=;=x;b;;c=d=e;Other="1";)", "Other: empty|"},
    };
    for (const auto& [text, prompts] : cases) EXPECT_EQ(PromptsOf(text), prompts) << text;
}

// A bare minus within a range counts as the dash between bounds, so [1--2] and [-1-2] are refused
// and not read as negative numbers. A list of nothing but commas has no value at all and fails
// with E_FAIL. The error text must not repeat the input, here marked by the word secret.
TEST(SmartTagInfoParser, FailsForMalformedValuesWithoutQuotingThem) {
    const std::pair<std::string, HRESULT> cases[] = {{"secret=,,", E_FAIL},
                                                     {"secret=[1--2]", E_INVALIDARG},
                                                     {"secret=[-1-2]", E_INVALIDARG},
                                                     {"secret=[--]", E_INVALIDARG}};
    for (const auto& c : cases) {
        const test::Failure failure = test::FailureOf([&] { PromptsOf(c.first); });
        EXPECT_EQ(failure.hr, c.second) << c.first;
        EXPECT_THAT(failure.description, testing::Not(testing::HasSubstr("secret")));
    }
}

}  // namespace
}  // namespace orvelline
