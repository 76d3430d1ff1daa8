#include <cstring>
#include <regex>

#include "contracts/PartsViewer.h"
#include "contracts/ReportPartsDefinition.h"
#include "contracts/ReportViewer.h"
#include "contracts/SmartTagInfoParser.h"
#include "controls/agents/ReportPartIDList.h"
#include "controls/agents/ReportPartsAgent.h"
#include "controls/framework/ViewStateCodec.h"
#include "controls/parts/PartLookup.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "harness/Visit.h"
#include "support/StringHelpers.h"

namespace orvelline::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Viewer = ISorvaneReportPartsViewer;
using Definition = ISorvaneReportPartsDefinition;
using Parser = ISorvaneReportSmartTagInfoParser;
using Script = std::function<void(Viewer&)>;

constexpr char kWmlPhone[] = "UP.Browser/4.1";

struct Node {
    String name;
    std::vector<Node> below = {};
};

ComPtr<ISorvaneReportPartNodes> MakeNodes(const std::vector<Node>& level) {
    auto nodes = Create(coclass::SorvaneReportPartNodes);
    for (const Node& each : level) {
        const auto node = Create(coclass::SorvaneReportPartNode);
        Call(node, &ISorvaneReportPartNode::put_Name, each.name);
        Call(node, &ISorvaneReportPartNode::put_DrillDownPath, MakeNodes(each.below));
        Call(nodes, &ISorvaneReportPartNodes::Add, node);
    }
    return nodes;
}

ComPtr<Definition> Define(const std::vector<Node>& level, StringView dataContext = {}) {
    auto definition = Create(coclass::SorvaneReportPartsDefinition);
    Call(definition, &Definition::put_ReportPartNodes, MakeNodes(level));
    Call(definition, &Definition::put_DataContext, dataContext);
    return definition;
}

// The cells of a row joined by ",", the rows by ";".
std::string Rows(const Visit& visit) {
    EXPECT_EQ(visit.result(), S_OK) << visit.error();
    static const std::regex kCell("<t[dh] [^>]*>(?:<a [^>]*>)?([^<]*)(?:</a>)?</t[dh]>(</tr>)?");
    std::string rows;
    for (std::sregex_iterator cell(visit.body().begin(), visit.body().end(), kCell), end; cell != end; ++cell) {
        rows += cell->str(1) + ((*cell)[2].matched ? ";" : ",");
    }
    return rows;
}

std::string BarArgument(const Visit& visit) {
    std::smatch found;
    EXPECT_TRUE(std::regex_search(visit.body(), found, std::regex("coord=\\d+-\\d+")));
    return found.str() + "&name=Bars&brch=";
}

Script Flag(HRESULT (COMCALL Viewer::*put)(VARIANT_BOOL) noexcept, bool value = true) {
    return [=](Viewer& viewer) { Call(viewer, put, value); };
}

class PartsViewer : public testing::Test {
protected:
    PartsViewer() {
        folder_.write(u"shop.csv", "Land,Town,Item,Count\nA,x,i0,1\nA,x,i1,2\nA,y,i2,3\nB,z,i3,4\nC,<$&>,i4,5\n");
        folder_.write(u"list.json", R"({"title": "List", "table": "T", "data": "shop.csv",
            "fields": [{"name": "Item", "type": "text"}]})");
        folder_.write(u"locked.json", R"({"title": "Locked", "table": "T", "data": "shop.csv",
            "fields": [{"name": "Item", "type": "text"}, {"name": "Count", "type": "number"}],
            "connections": [{"server": "S", "database": "D", "user": "ann", "passwordSetting": "ShopPassword"}],
            "parameters": [{"name": "Least", "type": "number"}], "filter": "{T.Count} >= {?Least}"})");
        folder_.write(u"shop.json", R"({"title": "Shop", "table": "T", "data": "shop.csv",
            "fields": [{"name": "Land", "type": "text"}, {"name": "Town", "type": "text"},
                       {"name": "Item", "type": "text"}, {"name": "Count", "type": "number"}],
            "groups": ["Land", "Town"], "totals": ["Count"], "defaultParts": {"objects": ["Item"], "context": "/A"},
            "links": [{"text": "List", "report": "list", "object": "Item"}],
            "chart": {"name": "Bars", "title": "Counts", "value": "Count"},
            "crosstab": {"name": "Grid", "title": "Both", "rows": "Land", "columns": "Town", "value": "Count"}})");
    }

    // Two rows a page.
    static Visit Open(const ComPtr<Definition>& parts, const Script& script = {}, Asking asking = {}) {
        const auto page = [=](Viewer& viewer) {
            SetReport(viewer, u"shop");
            Call(viewer, &Viewer::put_ReportParts, parts);
            Call(viewer, &Viewer::put_RecordNumber, 2);
            if (script) script(viewer);
        };
        return Visit(coclass::SorvaneReportPartsViewer, page, std::move(asking));
    }

    const ComPtr<Definition> items_ = Define({{u"Item"}});
    const std::vector<Node> towns_ = {{u"Town", {{u"Item"}}}, {u"CountTotal"}};
    const ComPtr<Definition> tree_ = Define({{u"Land", towns_}, {u"Bars", towns_}});

private:
    ScratchFolder folder_;
    ScopedSetting reports_{u"ReportDirectory", folder_.path()};
};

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

TEST_F(PartsViewer, KeepsItsPlaceWhileThePageRepeatsItsChoicesAndStartsOverOnRefresh) {
    const ScopedSetting password(u"ShopPassword", u"sesame");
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
        Call(viewer, &Viewer::put_RecordNumber, 1);
        if (refreshes) Call(viewer, &Viewer::Refresh);
    });
    EXPECT_EQ(Rows(visit), "i1;");
    EXPECT_EQ(Rows(visit.post("pnav=next")), "i3;");
    EXPECT_EQ(Rows(visit.post("pnav=next")), "i4;");
    refreshes = true;
    EXPECT_EQ(Rows(visit.post("")), "i1;");
}

TEST_F(PartsViewer, PromptsInPlaceOfThePartsAndThenPages) {
    const ScopedSetting password(u"ShopPassword", u"sesame");
    Visit visit = Open(items_, [](Viewer& viewer) { SetReport(viewer, u"locked"); });
    EXPECT_THAT(visit.body(), AllOf(HasSubstr("srprompt=logon"), Not(HasSubstr("srparts"))));
    visit.post("srprompt=logon", {{"User-SD", "ann"}, {"Password-SD", "sesame"}});
    EXPECT_EQ(Rows(visit.post("srprompt=param", {{"promptex-Least0", "2"}})), "i1;i2;");
    EXPECT_EQ(Rows(visit.post("pnav=next")), "i3;i4;");
}

TEST_F(PartsViewer, ThePageMovesItForOneRequestAndLearnsWhereItIsWhileItIsWritten) {
    Script once;
    std::string place;
    Visit visit = Open(items_, [&](Viewer& viewer) {
        Listen(viewer, ISorvaneReportPartsViewerEvents::iid, [&](DISPID event, DispatchCall& call) {
            if (event != static_cast<DISPID>(ViewerEvent::BeforeRenderViewItem)) return;
            place = ToUtf8(call.value(0).toString()) + (Get(viewer, &Viewer::get_IsFirstPage) ? " first" : "") +
                    (Get(viewer, &Viewer::get_IsLastPage) ? " last" : "");
        });
        if (once) once(viewer);
    });
    const std::tuple<Script, const char*, const char*> steps[] = {
        {&Viewer::NextPage, "i2;i3;", "ReportParts"},
        {nullptr, "i2;i3;", "ReportParts"},
        {&Viewer::NextPage, "i4;", "ReportParts last"},
        {&Viewer::PrevPage, "i2;i3;", "ReportParts"},
        {[](Viewer& viewer) { Call(viewer, &Viewer::NavigateTo, u"/A", u"Count"); }, "1;2;", "ReportParts first"},
    };
    for (const auto& [script, rows, where] : steps) {
        once = script;
        EXPECT_EQ(Rows(visit.post("")), rows);
        EXPECT_EQ(place, where);
    }
}

TEST_F(PartsViewer, ThePartsAndTheDataContextDecideWhatARowIs) {
    const std::pair<ComPtr<Definition>, const char*> cases[] = {
        {Define({{u"count"}, {u"LAND"}}, u"0-1-*"), "3,A;"},
        {Define({{u"Land"}, {u"CountTotal"}}), "A,6;B,4;"},
        {Define({{u"Town"}, {u"CountTotal"}}, u"/A/*"), "x,3;y,3;"},
        {Define({{u"CountTotal"}}, u"/B"), "4;"},
        {Define({{u"Item"}}, u"0-0-1"), "i1;"},
        {Define({{u"Item"}}, u"/A/2"), "i2;"},
        {Define({{u"Item"}}, u"/A/3"), "No records match.;"},
        {Define({{u"Title"}, {u"CountGrandTotal"}}), "Shop;15;"},
        {Define({}), "i0;i1;"},
    };
    for (const auto& [parts, rows] : cases) EXPECT_EQ(Rows(Open(parts)), rows);
    EXPECT_THAT(Open(Define({{u"Nope"}})).error(), HasSubstr("has no object \"Nope\""));
}

TEST_F(PartsViewer, FollowsItsDisplaySettings) {
    const auto parts = Define({{u"Item"}, {u"Count"}});
    const Script headed = Flag(&Viewer::put_IsDisplayHeadings);
    EXPECT_EQ(Rows(Open(parts, headed)), "Item,Count;i0,1;i1,2;");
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

    Call(parts, &Definition::put_Title, u"Theirs");
    EXPECT_THAT(Open(parts).body(), Not(HasSubstr("Theirs")));
    EXPECT_THAT(Open(parts, Flag(&Viewer::put_IsDisplayTitle)).body(), HasSubstr(">Theirs<"));
    EXPECT_THAT(Open(parts, [](Viewer& viewer) { Call(viewer, &Viewer::put_ReportTitle, u"<Own>"); }).body(),
                HasSubstr(">&lt;Own&gt;<"));
}

TEST_F(PartsViewer, DrillsFromTheFirstPageAndRemembersWhereItIs) {
    Visit visit = Open(tree_);
    const std::string bar = BarArgument(visit);
    EXPECT_EQ(Rows(visit.post("coord=7&name=Bars&brch=")), "A;B;");
    EXPECT_EQ(Rows(visit.post("pnav=next")), "C;");
    EXPECT_EQ(Rows(visit.post(bar)), "x,3;y,3;");
    EXPECT_EQ(Rows(visit.post("name=Town&brch=%2FA%2Fy")), "i2;");
    EXPECT_EQ(Rows(visit.post("")), "i2;");
    EXPECT_EQ(Rows(visit.post("name=Land&brch=1&nextpart=Count;;Item")), "4,i3;");
    EXPECT_EQ(Rows(visit.post("name=Item&brch=1&nextpart=Count")), "i3;");
    EXPECT_EQ(Rows(visit.post("navbookmark=%252FA&name=Item;Count")), "i0,1;i1,2;");
    EXPECT_EQ(Rows(visit.post("name=Land")), "x,3;y,3;");
    EXPECT_EQ(Rows(Open(Define({})).post("name=&brch=1&nextpart=Count")), "4;");
}

TEST_F(PartsViewer, ASinkSeesEachDrillAndMayRefuseOrChangeIt) {
    std::string heard;
    bool refuses = true;
    const auto sink = [&](DISPID event, DispatchCall& call) {
        if (event != 1 && event != static_cast<DISPID>(ViewerEvent::ReportPartBookmarkNavigation)) return;
        heard.clear();
        for (size_t index = 0; index < 5; ++index) heard += ToUtf8(call.value(index).toString()) + "|";
        if (event == 1) Call(Query<IReportPartIDs>(call.value(5).object()), &IReportPartIDs::Insert, 0, nullptr);
        call.giveBack(6, refuses);
    };
    Visit visit = Open(tree_, [&](Viewer& viewer) { Listen(viewer, ISorvaneReportPartsViewerEvents::iid, sink); });
    const std::string bar = BarArgument(visit);
    visit.post("pnav=next");

    const std::pair<std::string, const char*> cases[] = {
        {"name=Land&brch=0", "-1|0||0-*|Land|"},
        {"name=Land&brch=0&gnpath=%2FA", "-1|0||/A|Land|"},
        {bar, "1|0|A|/A|Bars|"},
        {"navbookmark=1&name=Item", "|Item|1|0|-1|"},
    };
    for (const auto& [argument, event] : cases) {
        EXPECT_EQ(Rows(visit.post(argument)), "C;");
        EXPECT_EQ(heard, event);
    }
    EXPECT_EQ(Rows(visit.post("navbookmark=&name=Item&uri=list")), "C;");
    EXPECT_EQ(Rows(visit.post("pnav=prev")), "A;B;");
    refuses = false;
    EXPECT_EQ(Rows(visit.post("name=Land&brch=1")), "z,4;");
    EXPECT_EQ(Rows(visit.post("navbookmark=&name=Item&uri=list").post("pnav=next")), "i2;i3;");
}

TEST_F(PartsViewer, APhoneGetsEscapedLinesAndMessagesForWhatItCannotShow) {
    const auto parts = Define({{u"Land"}, {u"Bars"}, {u"Grid"}});
    EXPECT_THAT(Open(parts, {}, {.userAgent = kWmlPhone}).body(),
                HasSubstr("B</a><br/>\nImage is not supported.<br/>\nCrosstab is not supported.<br/>\n<a "));
    EXPECT_THAT(Open(parts, Flag(&Viewer::put_EnableImageForMobileDevices), {.userAgent = kWmlPhone}).body(),
                AllOf(HasSubstr("alt=\"Counts\"/>"), HasSubstr("Crosstab is not supported.")));
    EXPECT_THAT(Open(Define({{u"Town"}}, u"/C"), {}, {.userAgent = kWmlPhone}).body(), HasSubstr(">&lt;$$&amp;&gt;<"));
}

TEST_F(PartsViewer, RefusesAViewStateThatLacksASavedPart) {
    Visit visit = Open(items_);
    const Bag state = visit.state();
    EXPECT_EQ(state.getBag(u"Parts").getBag(u"PartID0").getString(u"Name"), StringView(u"Item"));
    state.getBag(u"Parts").putLong(u"NumReportPartIDs", 2);
    visit.viewState() = ToUtf8(EncodeViewState(state));
    EXPECT_EQ(visit.post("").result(), E_UNEXPECTED);
}

TEST_F(PartsViewer, KeepsItsDefinitionUnlessGivenAnObjectOrNothing) {
    const auto viewer = Create(coclass::SorvaneReportPartsViewer);
    Call(viewer, &Viewer::put_ReportParts, items_);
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
        std::memset(&place, 0x55, sizeof place);
        place.vt = VT_UNKNOWN;
        EXPECT_EQ(object->get_ReportParts(&place), S_OK);
        EXPECT_EQ(VariantClear(&place), S_OK);
    };
    overwrites(Create(coclass::SorvaneReportPartsViewer));
    overwrites(Create(coclass::SorvaneReportSmartTagInfoParser));
}

TEST_F(PartsViewer, ShowsNothingWithoutAReportAndAllWithAHugeRecordNumber) {
    EXPECT_EQ(Rows(Open(items_, [](Viewer& viewer) { Call(viewer, &Viewer::put_ReportSource, Variant()); })), "");
    Visit visit = Open(Define({{u"Title"}}, u"0-*"), [](Viewer& viewer) { viewer.put_RecordNumber(INT32_MAX); });
    const Bag position = visit.post("pnav=next").state().getBag(u"ReportViewState").getBag(u"ReportPartRequestContext");
    EXPECT_EQ(position.getString(u"DownBookmark"), StringView(u"0-4294967293"));
}

TEST_F(PartsViewer, TheSourceReadsABookmarkInEitherForm) {
    ReportPartsAgent agent;
    agent.setReportSource(u"shop");
    const auto request = Query<IReportPartRequestContext>(agent.getRequestContext());
    const auto paging = Get(request, &IReportPartRequestContext::getPaging);
    Call(request, &IReportPartRequestContext::putReportPartIDs, MakeReportPartIDs({{u"Item", u"/A/*"}}));
    for (const StringView bookmark : {u"0-0-1", u"/A/x/1", u"/A/1"}) {
        Call(paging, &IReportPartPaging::putBookmark, bookmark);
        const Variant page = Get(agent.getReportSource(), &IReportSource::getReportPartsContent, request);
        EXPECT_EQ(Get(Query<IPageInstance>(page.object()), &IPageInstance::getPageNumber), 3);
    }
}

TEST(PartsAgent, RefusesAForeignStateOrContextAndARenderWithoutADevice) {
    ReportPartsAgent agent;
    PageHtmlParts parts;
    EXPECT_EQ(FailureOf([&] { agent.loadReportState(Bag::New()); }).hr, E_FAIL);
    EXPECT_EQ(FailureOf([&] { agent.setRequestContext(Bag::New().get()); }).hr, E_NOINTERFACE);
    EXPECT_TRUE(agent.isFirstPage());
    EXPECT_EQ(FailureOf([&] { agent.renderReportParts({}, {}, parts); }).hr, E_POINTER);
}

TEST(PartsAgent, PutsARecordIntoEachFormOfDataContext) {
    const std::pair<StringView, StringView> cases[] = {
        {u"/USA/*", u"/USA/20"}, {u"/USA/CA", u"/USA/CA/20"}, {u"3", u"3-20"}, {u"3-", u"3-20"}, {u"/", u"/-20"}};
    for (const auto& [context, bookmark] : cases) EXPECT_EQ(BookmarkInDataContext(context, 20), bookmark);
}

TEST(PartLookup, FindsTheWayUp) {
    EXPECT_EQ(TrimPartIdentifier(u"0- 1-2-3"), u"0-1-*");
    EXPECT_EQ(TrimPartIdentifier(u"0-1"), u"");
    const auto definition = Define({{u"A", {{u"X"}, {u"B", {{u"X"}}}}}});
    EXPECT_EQ(FindReportObjectByName(*definition, u"X"), u"B");
    EXPECT_EQ(FindReportObjectByName(*definition, u"A"), u"");
}

}  // namespace
}  // namespace orvelline::test
