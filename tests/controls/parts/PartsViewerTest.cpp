// The parts viewer pages through parts, prompts, keeps its place and its settings, and serves phones.
#include <cstring>

#include "PartsVisit.h"
#include "controls/agents/ReportPartsAgent.h"
#include "controls/framework/ViewStateCodec.h"

namespace orvelline::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Two rows fill a page, so i0 to i4 make three pages, and the middle one, i2;i3, runs from group A
// into B. A step past either end repeats the page on show, and an empty pnav or an empty post
// leaves the place alone. The posts build on each other, so their order matters.
TEST_F(PartsViewer, PagesAcrossGroupsAndStopsAtBothEnds) {
    Visit visit = Open(items_);
    EXPECT_THAT(visit.body(), AllOf(HasSubstr("pnav=next"), Not(HasSubstr("pnav=prev"))));
    EXPECT_EQ(Rows(visit.post("pnav=prev")), "i0;i1;");
    EXPECT_EQ(Rows(visit.post("pnav=next&name=Land")), "i2;i3;");
    EXPECT_EQ(Rows(visit.post("pnav=&name=Land")), "i2;i3;");
    EXPECT_EQ(Rows(visit.post("pnav=next")), "i4;");
    EXPECT_THAT(visit.body(), AllOf(HasSubstr("pnav=prev"), Not(HasSubstr("pnav=next"))));
    EXPECT_EQ(Rows(visit.post("pnav=next")), "i4;");
    EXPECT_EQ(Rows(visit.post("pnav=prev")), "i2;i3;");
    EXPECT_EQ(Rows(visit.post("")), "i2;i3;");
    EXPECT_THAT(visit.post("pnav=prev").body(), Not(HasSubstr("pnav=prev")));
}

// The script runs again for each post and sets the same logon, prompt value, formula and page
// size, which must not send the viewer back to its first page; Refresh must. Least=2 keeps the
// counts 2 to 5, i1 to i4, and the formula takes out i2 with its count of 3, which leaves i1, i3
// and i4 on a page each.
TEST_F(PartsViewer, KeepsItsPlaceWhileThePageRepeatsItsChoicesAndStartsOverOnRefresh) {
    const ScopedSetting password(u"ShopPassword", u"sesame");
    // Captured by reference, so that a later post can switch Refresh on; it has to stay alive as
    // long as the visit may run the script.
    bool refreshes = false;
    Visit visit = Open(items_, [&](Viewer& viewer) {
        SetReport(viewer, u"locked");
        const auto tag = Create(coclass::SorvaneReportSmartTagInfoParser);
        const Exchange tagged({.form = EncodeForm({{"databaselogoninfo", "user-a.b=ann;password-a.b=sesame"},
                                                   {"promptinfo", R"(promptNumber-Least="2")"}})});
        Call(tag, &Parser::Init, tagged.request());
        Call(viewer, &Viewer::put_DatabaseLogOnInfos, Get(tag, &Parser::get_ConnectionInfos));
        Call(viewer, &Viewer::put_ParameterFields, Get(tag, &Parser::get_ParameterFields));
        Call(viewer, &Viewer::put_ViewTimeSelectionFormula, u"{T.Count} <> 3");
        // Replaces the page size of 2, which Open sets before it runs the script.
        Call(viewer, &Viewer::put_RecordNumber, 1);
        if (refreshes) Call(viewer, &Viewer::Refresh);
    });
    EXPECT_EQ(Rows(visit), "i1;");
    EXPECT_EQ(Rows(visit.post("pnav=next")), "i3;");
    EXPECT_EQ(Rows(visit.post("pnav=next")), "i4;");
    refreshes = true;
    EXPECT_EQ(Rows(visit.post("")), "i1;");
}

// The logon is asked for first, then the value of Least, and the rows follow in the answer to the
// second prompt. Least=2 drops i0, whose count is 1, so the pages are i1;i2 and i3;i4.
TEST_F(PartsViewer, PromptsInPlaceOfThePartsAndThenPages) {
    const ScopedSetting password(u"ShopPassword", u"sesame");
    Visit visit = Open(items_, [](Viewer& viewer) { SetReport(viewer, u"locked"); });
    EXPECT_THAT(visit.body(), AllOf(HasSubstr("srprompt=logon"), Not(HasSubstr("srparts"))));
    visit.post("srprompt=logon", {{"User-SD", "ann"}, {"Password-SD", "sesame"}});
    EXPECT_EQ(Rows(visit.post("srprompt=param", {{"promptex-Least0", "2"}})), "i1;i2;");
    EXPECT_EQ(Rows(visit.post("pnav=next")), "i3;i4;");
}

// Item gives a row per record, Land with CountTotal a row per land (A is 1+2+3=6, B is 4), and
// Title stands in a row apart from the total beside it. Object names match in any case.
TEST_F(PartsViewer, ThePartsAndTheDataContextDecideWhatARowIs) {
    // Numbers in a context count from 0: 0-1-* is the second town of the first land, whose one
    // record is i2 with count 3. In /A/2 the record is counted across the towns of A, so it is i2
    // as well, and /A/3 lies past the end and yields a message in place of a row. An empty
    // definition falls back on the Item of the report's defaultParts.
    const std::pair<ComPtr<Definition>, const char*> cases[] = {
        {Define({{u"count"}, {u"LAND"}}, u"0-1-*"), "3,A;"},
        {Define({{u"Land"}, {u"CountTotal"}}), "A,6;B,4;"},
        {Define({{u"Town"}, {u"CountTotal"}}, u"/A/*"), "x,3;y,3;"},
        {Define({{u"CountTotal"}}, u"/B"), "4;"},
        {Define({{u"countTOTAL"}, {u"TITLE"}}, u"/B"), "4;Shop;"},
        {Define({{u"Item"}}, u"0-0-1"), "i1;"},
        {Define({{u"Item"}}, u"/A/2"), "i2;"},
        {Define({{u"Item"}}, u"/A/3"), "No records match.;"},
        {Define({{u"Title"}, {u"CountGrandTotal"}}), "Shop;15;"},
        {Define({}), "i0;i1;"},
    };
    for (const auto& [parts, rows] : cases) EXPECT_EQ(Rows(Open(parts)), rows);
    // CountTotal exists because the report's totals list Count. Item is not listed, and Total
    // lacks a field in front, so both are as unknown as Nope.
    for (const StringView name : {u"Nope", u"Total", u"ItemTotal"}) {
        EXPECT_THAT(Open(Define({{String(name)}})).error(), HasSubstr("has no object \"" + ToUtf8(name) + "\""));
    }
}

TEST_F(PartsViewer, FollowsItsDisplaySettings) {
    const auto parts = Define({{u"Item"}, {u"Count"}});
    const Script headed = Flag(&Viewer::put_IsDisplayHeadings);
    EXPECT_EQ(Rows(Open(parts, headed)), "Item,Count;i0,1;i1,2;");
    // Rotation turns each object into a row that starts with its heading, and each record into a
    // column.
    const auto rotated = [&](Viewer& viewer) {
        headed(viewer);
        Call(viewer, &Viewer::put_RotateSections, true);
    };
    EXPECT_EQ(Rows(Open(parts, rotated)), "Item,i0,i1;Count,1,2;");
    EXPECT_THAT(Open(parts, Flag(&Viewer::put_HasBorder)).body(), HasSubstr("border=\"1\""));
    EXPECT_THAT(Open(parts, Flag(&Viewer::put_HasPageNavigationLinks, false)).body(), Not(HasSubstr("pnav=")));
    EXPECT_THAT(Open(tree_, Flag(&Viewer::put_EnableDrillDown, false)).body(), Not(HasSubstr("brch=")));
    EXPECT_THAT(Open(tree_, Flag(&Viewer::put_PreserveLayout)).body(),
                AllOf(HasSubstr("<div class=\"sorvanestyle\">\r\n<style>"), HasSubstr("name=Land&amp;brch=1")));

    // The definition's title stays hidden until IsDisplayTitle is on, whereas a ReportTitle set on
    // the viewer shows without that flag, and escaped.
    Call(parts, &Definition::put_Title, u"Theirs");
    EXPECT_THAT(Open(parts).body(), Not(HasSubstr("Theirs")));
    EXPECT_THAT(Open(parts, Flag(&Viewer::put_IsDisplayTitle)).body(), HasSubstr(">Theirs<"));
    EXPECT_THAT(Open(parts, [](Viewer& viewer) { Call(viewer, &Viewer::put_ReportTitle, u"<Own>"); }).body(),
                HasSubstr(">&lt;Own&gt;<"));
}

// The smallest zoom accepted is 1 and there is no upper limit below INT32_MAX. A refused value
// leaves the default of 100 in place, and the page still renders with S_OK.
TEST_F(PartsViewer, RefusesAZoomOfNothingWhereItIsSetAndShowsThePageAtTheOneBefore) {
    const std::tuple<int32_t, HRESULT, const char*> cases[] = {{0, E_INVALIDARG, "zoom:100%"},
                                                               {-50, E_INVALIDARG, "zoom:100%"},
                                                               {1, S_OK, "zoom:1%"},
                                                               {INT32_MAX, S_OK, "zoom:2147483647%"}};
    for (const auto& [zoom, answer, style] : cases) {
        HRESULT put = S_OK;
        int32_t kept = 0;
        const Visit visit = Open(items_, [&](Viewer& viewer) {
            // Called directly rather than through Call, because a refusal is an expected answer
            // here and is compared after the visit.
            put = viewer.put_ZoomFactor(zoom);
            kept = Get(viewer, &Viewer::get_ZoomFactor);
        });
        EXPECT_EQ(put, answer) << zoom;
        EXPECT_EQ(kept, answer == S_OK ? zoom : 100);
        EXPECT_EQ(Rows(visit), "i0;i1;");
        EXPECT_THAT(visit.body(), HasSubstr(style));
    }
}

// Each chart or crosstab leaves a line of text in its place, so the other parts still show.
// EnableImageForMobileDevices turns the chart into an image with its title as alt text, but does
// nothing for the crosstab.
TEST_F(PartsViewer, APhoneGetsEscapedLinesAndMessagesForWhatItCannotShow) {
    const auto parts = Define({{u"Land"}, {u"Bars"}, {u"Grid"}});
    EXPECT_THAT(Open(parts, {}, {.userAgent = kWmlPhone}).body(),
                HasSubstr("B</a><br/>\nImage is not supported.<br/>\nCrosstab is not supported.<br/>\n<a "));
    EXPECT_THAT(Open(parts, Flag(&Viewer::put_EnableImageForMobileDevices), {.userAgent = kWmlPhone}).body(),
                AllOf(HasSubstr("alt=\"Counts\"/>"), HasSubstr("Crosstab is not supported.")));
    // A dollar sign starts a variable in WML, so a literal one has to be doubled, besides the
    // usual escaping of the other characters in the town of group C.
    EXPECT_THAT(Open(Define({{u"Town"}}, u"/C"), {}, {.userAgent = kWmlPhone}).body(), HasSubstr(">&lt;$$&amp;&gt;<"));
}

TEST_F(PartsViewer, RefusesAViewStateThatLacksASavedPart) {
    Visit visit = Open(items_);
    const Bag state = visit.state();
    EXPECT_EQ(state.getBag(u"Parts").getBag(u"PartID0").getString(u"Name"), StringView(u"Item"));
    // The state holds PartID0 alone, so a count of 2 makes the viewer look for a second part that
    // was not saved. It must fail instead of going on with fewer parts.
    state.getBag(u"Parts").putLong(u"NumReportPartIDs", 2);
    visit.viewState() = ToUtf8(EncodeViewState(state));
    EXPECT_EQ(visit.post("").result(), E_UNEXPECTED);
}

TEST_F(PartsViewer, KeepsItsDefinitionUnlessGivenAnObjectOrNothing) {
    const auto viewer = Create(coclass::SorvaneReportPartsViewer);
    Call(viewer, &Viewer::put_ReportParts, items_);
    // A number is no object: the call fails and the definition set before stays, as the identity
    // check below proves. Null is accepted, and lets go of that definition.
    EXPECT_EQ(TryCall(viewer, &Viewer::put_ReportParts, 7), E_INVALIDARG);
    const Variant held = Get(viewer, &Viewer::get_ReportParts);
    EXPECT_EQ(held.type(), VT_UNKNOWN);
    EXPECT_TRUE(IsSameObject(items_, held.object()));
    Call(viewer, &Viewer::put_ReportParts, Variant::Null());
    EXPECT_FALSE(IsSameObject(items_, Get(viewer, &Viewer::get_ReportParts).object()));
}

// A caller need not initialise the place of a result.
TEST(PartsResults, OverwriteAVariantWithoutReleasingWhatItSeemsToHold) {
    const auto overwrites = [](const auto& object) {
        VARIANT place;
        // The bytes form a VT_UNKNOWN with a wild pointer. A getter that cleared the variant
        // before writing would call Release through it and crash; VariantClear afterwards succeeds
        // because a valid value has taken its place.
        std::memset(&place, 0x55, sizeof place);
        place.vt = VT_UNKNOWN;
        EXPECT_EQ(object->get_ReportParts(&place), S_OK);
        EXPECT_EQ(VariantClear(&place), S_OK);
    };
    overwrites(Create(coclass::SorvaneReportPartsViewer));
    overwrites(Create(coclass::SorvaneReportSmartTagInfoParser));
}

// An empty ReportSource is no error: Rows also checks for S_OK, and finds no cells.
TEST_F(PartsViewer, ShowsNothingWithoutAReportAndAllWithAHugeRecordNumber) {
    EXPECT_EQ(Rows(Open(items_, [](Viewer& viewer) { Call(viewer, &Viewer::put_ReportSource, Variant()); })), "");
    // The last place on a page that starts at record 0 is 0 + 2147483647 - 1 = 2147483646, which
    // still fits into int32_t. The bookmark is not cut back to the three records of group 0.
    Visit visit = Open(Define({{u"Title"}}, u"0-*"), [](Viewer& viewer) { viewer.put_RecordNumber(INT32_MAX); });
    const Bag position = visit.post("pnav=next").state().getBag(u"ReportViewState").getBag(u"ReportPartRequestContext");
    EXPECT_EQ(position.getString(u"DownBookmark"), StringView(u"0-2147483646"));
}

TEST(PartsAgent, RefusesAForeignStateOrContextAndARenderWithoutADevice) {
    ReportPartsAgent agent;
    PageHtmlParts parts;
    EXPECT_EQ(FailureOf([&] { agent.loadReportState(Bag::New()); }).hr, E_FAIL);
    EXPECT_EQ(FailureOf([&] { agent.setRequestContext(Bag::New().get()); }).hr, E_NOINTERFACE);
    // Both refused calls must leave the agent at its starting place.
    EXPECT_TRUE(agent.isFirstPage());
    EXPECT_EQ(FailureOf([&] { agent.renderReportParts({}, {}, parts); }).hr, E_POINTER);
}

}  // namespace
}  // namespace orvelline::test
