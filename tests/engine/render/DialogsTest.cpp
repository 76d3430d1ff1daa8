/*
 * Renders the logon prompt, the parameter prompt and the export dialog, then searches the markup
 * for what must and must not stand in it. Both prompts go through RenderPrompt, which sets up a
 * new renderer for each call, so no setting passes from one test to the next. The export dialog
 * test keeps one renderer for two renders, and there settings do carry over. Names and values
 * holding <x> are fed in to show that they come out escaped, encoded or stripped.
 */
#include "RenderFixture.h"
#include "contracts/PromptRenderer.h"
#include "support/Bag.h"
#include "support/PromptFields.h"

namespace orvelline::engine {
namespace {

constexpr LCID kGerman = 0x0407;

std::string RenderPrompt(const Coclass<IPromptRenderer>& coclass, const ComPtr<IUnknown>& collection,
                         LCID locale = 0x0409) {
    const auto renderer = Create(coclass);
    Call(renderer, &IPromptRenderer::put_EventLinkPrefix, kPrefix);
    Call(renderer, &IPromptRenderer::put_EventLinkSuffix, kSuffix);
    Call(renderer, &IPromptRenderer::put_PostBackArgument, u"srprompt=x");
    Call(renderer, &IPromptRenderer::put_LCID, locale);
    return ToUtf8(Get(renderer, &IPromptRenderer::render, collection));
}

ComPtr<IDiscreteValue> Discrete(const Variant& value) {
    auto discrete = Create(coclass::DiscreteValue);
    Call(discrete, &IDiscreteValue::putValue, value);
    return discrete;
}

TEST(LogonPrompt, AsksOnceForEachOpenLogonAndNeverWritesAPassword) {
    const auto connections = Create(coclass::ConnectionInfos);
    // The two equal entries must share one logon, and "known" already has its password, so three
    // connections leave a single password input.
    for (const StringView server : {u"SRV-01 <x>", u"SRV-01 <x>", u"known"}) {
        const auto connection = Create(coclass::ConnectionInfo);
        Call(connection, &IConnectionInfo::putKind, ConnectionKind::Database);
        Call(connection, &IConnectionInfo::putUserName, FromUtf8(kHostile));
        if (server == u"known") Call(connection, &IConnectionInfo::putPassword, u"secret");
        const Bag attributes = Get(connection, &IConnectionInfo::getAttributes);
        attributes.putString(connection_attribute::kServerName, server);
        attributes.putString(connection_attribute::kReportName, StringView(u"Q1 Müller"));
        Call(connections, &IConnectionInfos::Add, connection);
    }
    const std::string markup = RenderPrompt(coclass::LogonPromptRenderer, connections);
    EXPECT_EQ(CountOf(markup, "name=\"Password-"), 1u);
    // The input's name joins server and report name and keeps just ASCII letters and digits:
    // "SRV-01 <x>" gives SRV01x and "Q1 Müller" gives Q1Mller.
    EXPECT_THAT(markup, HasSubstr("name=\"User-SRV01xQ1Mller\""));
    EXPECT_THAT(markup, HasSubstr("SorvaneEvent('V','srprompt=x')"));
    EXPECT_THAT(markup, Not(testing::AnyOf(HasSubstr("secret"), HasSubstr("<x>"), HasSubstr("<form"))));
}

TEST(ParameterPrompt, OffersWhatEachFieldAllows) {
    const auto fields = Create(coclass::ParameterFields);
    // Returns the field after adding it, so callers set further options on an object that the
    // collection already holds. The expected min="0.5" depends on this, as the minimum of Least is
    // put after Add.
    const auto add = [&](StringView name, ValueType type, const Variant& choice) {
        auto field = Create(coclass::ParameterField);
        Call(field, &IField::putName, name);
        Call(field, &IField::putValueType, type);
        Call(field, &IParameterField::putAllowNullValue, true);
        Call(field, &IParameterField::putAllowCustomValues, type != ValueType::String);
        Call(Get(field, &IParameterField::getDefaultValues), &IParameterValues::Add, Discrete(choice));
        Call(fields, &IFields::Add, field);
        return field;
    };
    Call(add(u"<x>", ValueType::String, FromUtf8(kHostile)), &IParameterField::putAllowMultipleValues, true);
    // An automation date counts days from 30 December 1899, so 36526 is 2000-01-01, the form that
    // a date input expects.
    Call(add(u"Day", ValueType::Date, Variant::Date(36526)), &IParameterField::putAllowRangeValues, true);
    Call(add(u"Least", ValueType::Number, 2.5), &IParameterField::putMinimumValue, Discrete(0.5));
    Call(Get(add(u"Given", ValueType::Number, 1.0), &IParameterField::getCurrentValues), &IParameterValues::Add,
         Discrete(7.5));

    const std::string markup = RenderPrompt(coclass::ParameterPromptRenderer, fields, kGerman);
    EXPECT_THAT(markup, Not(HasSubstr("<x>")));
    // An input's name ends in the field's position, counted from 0: <x> is stripped to x and gives
    // x0, Given gives Given3. Attributes keep the point that a number input reads, while the
    // visible text follows the locale: 2.5 beside 2,5.
    for (const char* part : {"name=\"promptex-x0\" value=\"_srEMPTY_\"", "name=\"promptex-Given3\"",
                             "class=\"srchoice\"", "value=\"2000-01-01\"", "min=\"0.5\"", "value=\"2.5\">2,5<",
                             "data-point=\",\"", ">7,5<", "Bericht anzeigen"}) {
        EXPECT_THAT(markup, HasSubstr(part));
    }
    // Day has an editor for each end of its range and Least has one. The string field allows no
    // custom values, and Given already has its current value 7.5, so neither adds an editor.
    EXPECT_EQ(CountOf(markup, "class=\"sreditor\""), 3u);  // two bounds and one number
    EXPECT_EQ(CountOf(markup, "class=\"srnull\""), 2u);
}

// Each value as a figure of the report reads, and each editor's as a number input reads it.
TEST(ParameterPrompt, WritesANumberAsItsFigure) {
    const auto fields = Create(coclass::ParameterFields);
    auto choices = Create(coclass::ParameterField);
    Call(choices, &IField::putName, u"Choices");
    Call(choices, &IField::putValueType, ValueType::Number);
    Call(choices, &IParameterField::putMinimumValue, Discrete(-1.5e-7));
    // Both doubles carry more digits than a figure shows. Cut to fifteen significant digits, the
    // first ends in 4600000 and the sum, stored as 0.30000000000000004, becomes 0.3.
    for (const double choice : {12345678901234567890.0, 0.1 + 0.2}) {
        Call(Get(choices, &IParameterField::getDefaultValues), &IParameterValues::Add, Discrete(choice));
    }
    Call(fields, &IFields::Add, choices);
    auto given = Create(coclass::ParameterField);
    Call(given, &IField::putName, u"Given");
    Call(given, &IField::putValueType, ValueType::Currency);
    Call(Get(given, &IParameterField::getCurrentValues), &IParameterValues::Add, Discrete(1e21));
    Call(fields, &IFields::Add, given);

    const std::string markup = RenderPrompt(coclass::ParameterPromptRenderer, fields, kGerman);
    for (const char* part : {R"(value="12345678901234600000">12.345.678.901.234.600.000<)", R"(value="0.3">0,3<)",
                             R"(min="-0.00000015")", ">1.000.000.000.000.000.000.000<"}) {
        EXPECT_THAT(markup, HasSubstr(part));
    }
    EXPECT_THAT(markup, Not(HasSubstr("E+")));
}

TEST(ExportDialog, PostsToItsPageAndNeedsNoCharset) {
    const auto dialog = Create(coclass::ExportDialogRenderer);
    // The quote and angle brackets must come out percent-encoded and the ampersand as a reference,
    // or the address would end its own attribute.
    Call(dialog, &IExportDialogRenderer::putURI, u"p.asp?a=\"><x>&b");
    Call(dialog, &IReportRenderer::putControlName, u"<x>");
    Call(dialog, &IReportRenderer::putLCID, kGerman);
    EXPECT_THAT(Render(dialog, nullptr), HasSubstr("RecordToMSExcel"));

    Call(dialog, &IExportDialogRenderer::putIsPrintMode, true);
    const std::string markup = Render(dialog, nullptr);
    EXPECT_THAT(markup, HasSubstr("method=\"post\" action=\"p.asp?a=%22%3E%3Cx%3E&amp;b\""));
    // The Ö is written as a numeric reference, so the text reads the same whatever charset the
    // page is served in.
    EXPECT_THAT(markup, HasSubstr("&#214;ffnen"));
    EXPECT_THAT(markup, Not(testing::AnyOf(HasSubstr("<x>"), HasSubstr("MSExcel"))));
}

}  // namespace
}  // namespace orvelline::engine
