/*
 * Runs small reports from scratch files and checks the markup of their pages, charts and group
 * trees. The fixture's root() runs the report, page() lays out its first page, and render() passes
 * that page to the shared renderer_. The report is run again for each render, but settings put on
 * renderer_ last until the test ends, and several tests build on that. Links are compared as
 * decoded events through EventsIn, other output as pieces of text.
 */
#include <optional>
#include <regex>

#include "RenderFixture.h"
#include "contracts/HtmlTextWriter.h"
#include "contracts/RenderEvents.h"
#include "engine/report/PageContent.h"
#include "engine/report/ReportFolder.h"
#include "engine/report/ReportView.h"
#include "harness/Servers.h"
#include "platform/Events.h"

namespace orvelline::engine {
namespace {

// A report with everything that a page can hold, in which every text is hostile. It has the groups 0 (kHostile) and
// 1 ("West"), each with one inner group.
class Rendered : public testing::Test {
protected:
    // Quotes in the hostile text are doubled, as CSV requires inside a quoted cell. The subreport
    // names this same report, so one definition serves for both.
    Rendered() {
        const std::string cell = "\"" + ToUtf8(ReplaceAll(FromUtf8(kHostile), u"\"", u"\"\"")) + "\"";
        reports_.write(u"r.csv", "Land,Town,Item,N\n" + cell + ",A," + cell + ",5\nWest,B,nut,-2\n");
        reports_.write(u"r.json", R"({"title": "<x>", "table": "T", "data": "r.csv",
            "fields": [{"name": "Land", "type": "text"}, {"name": "Town", "type": "text"},
                       {"name": "Item", "type": "text", "heading": "<x>"}, {"name": "N", "type": "number"}],
            "groups": ["Land", "Town"], "totals": ["N"],
            "chart": {"title": "<x>", "value": "N"},
            "crosstab": {"title": "<x>", "rows": "Land", "columns": "Item", "value": "N"},
            "subreports": [{"name": "Sub", "title": "<x>", "report": "r"}],
            "links": [{"text": "<x>", "report": "other", "object": "Item", "context": "/a+b"}]})");
        Call(renderer_, &IReportRenderer::putImageDirectory, images_.path());
        Call(renderer_, &IReportRenderer::putImageHandlerUrl, u"h.asp?a&file=");
    }

    Group root() const {
        const ReportFolder folder(reports_.path());
        // The locale is fixed so that the expected text does not depend on the machine's own
        // settings.
        return folder.run(folder.definition(u"r"), {}, ReportLocale::Named(u"en-US"));
    }
    Page page() const { return ReportView(root()).page(1); }
    std::string render() const { return Render(renderer_, MakePageInstance(page())); }

    std::string renderTree(StringView displayPath) const {
        // A new renderer for each call keeps one display path from reaching the next tree.
        const auto renderer = NewRenderer(coclass::GroupTreeRenderer);
        Call(renderer, &IGroupTreeRenderer::putDisplayGroupPath, displayPath);
        return Render(renderer, MakeGroupTreeInstance(root()));
    }

    test::ScratchFolder reports_;
    test::ScratchFolder images_;
    ComPtr<IPageRenderer> renderer_ = NewRenderer(coclass::PageRenderer);
};

TEST_F(Rendered, HostileTextStaysTextAndSurvivesItsLinksInBothModes) {
    // The chart's click position is taken from the page's own layout, so the expected event
    // follows the bar if the layout moves.
    const Box bar = page().sections[2].objects[0].chart->bars[1].box;
    for (const OutputMode mode : {OutputMode::DynamicHtml, OutputMode::Html32}) {
        Call(renderer_, &IReportRenderer::putOutputMode, mode);
        const std::string markup = render();
        EXPECT_THAT(markup, Not(HasSubstr("<x>")));
        EXPECT_EQ(CountOf(markup, "style") > 0, mode == OutputMode::DynamicHtml);
        // A superset is enough, since the page holds further links. Branches are paths of
        // positions from 0: 1-0 is the first inner group of West. The bookmark /a+b is still
        // encoded after decoding the event, because its value is encoded once more than the event
        // around it.
        EXPECT_THAT(EventsIn(markup), testing::IsSupersetOf<std::string>({
                                          "brch=0|drillname=" + kHostile + "|gnpath=/" + kHostile + "|",
                                          "brch=1-0|drillname=B|gnpath=/West/B|",
                                          "coord=" + std::to_string(bar.centreX()) + "-" +
                                              std::to_string(bar.centreY()) + "|pagenumber=1|",
                                          "drillname=<x>|subrpt=0:Sub:0:1:24-68|",
                                          "name=Item|navbookmark=%2Fa%2Bb|uri=other|",
                                      }));
    }
}

TEST_F(Rendered, LinksSuitTheViewerAndItsSettings) {
    Call(renderer_, &IPageRenderer::putIsPartsView, true);
    const auto events = EventsIn(render());
    EXPECT_THAT(events, Contains("brch=1|gnpath=/West|name=Land|"));
    EXPECT_THAT(events, Not(Contains(HasSubstr("subrpt"))));

    // The parts view is still on here. With drilling off as well, the report's own link is the one
    // event left.
    Call(renderer_, &IReportRenderer::putEnableDrillDown, false);
    EXPECT_THAT(EventsIn(render()), ElementsAre(HasSubstr("navbookmark")));
}

TEST_F(Rendered, OnlyFieldsBecomeMarkupWhenEncodingIsOff) {
    Call(renderer_, &IPageRenderer::putEncodeHtmlForSingleLineFieldObjects, false);
    // Title, column heading, chart and link text hold <x> too, so a count of two shows that they
    // are still escaped.
    EXPECT_EQ(CountOf(render(), "<x>"), 2u);  // the group's header and the record
}

TEST_F(Rendered, ATargetIsHighlighted) {
    // The closing quote limits the search to a class attribute; a style rule that mentions the
    // class does not match.
    EXPECT_THAT(render(), Not(HasSubstr("srmarked\"")));
    Page marked = page();
    // The last object of the last section is the grand total, 5 + -2 = 3, which is the cell
    // expected below.
    marked.sections.back().objects.back().marked = true;
    EXPECT_THAT(Render(renderer_, MakePageInstance(marked)), HasSubstr("class=\"srmarked\">3</td>"));
}

TEST_F(Rendered, EachRenderWritesItsOwnChartFile) {
    const std::string markup = render() + render();
    const auto files = ListFiles(images_.path());
    ASSERT_EQ(files.size(), 2u);
    for (const DirectoryEntry& file : files) {
        EXPECT_THAT(markup, HasSubstr("src=\"h.asp?a&amp;file=" + ToUtf8(file.name)));
        // The first four bytes of the PNG signature show that the file holds an image. The escape
        // \x89 ends before P because P is no hexadecimal digit.
        EXPECT_THAT(images_.read(file.name), testing::StartsWith("\x89PNG"));
    }
    Call(renderer_, &IReportRenderer::putImageDirectory, JoinPath(images_.path(), u"missing"));
    EXPECT_THAT(test::FailureOf([&] { render(); }).description, HasSubstr("image directory"));
}

// Amounts that alternate between about a thousand and about a billion: a value that the page shows stands on its own
// bar, centred and just over its top, and those that would stand over a neighbour are left out.
TEST_F(Rendered, WritesEachValueOfAChartOnItsOwnBar) {
    std::string csv = "Name,Amount\n";
    for (int i = 0; i < 12; ++i) {
        // Numbering from 10 gives names of equal length, N10 to N21, which sort as text in the
        // order of the rows. Each name is its own group, so each bar shows one amount.
        csv += "N" + std::to_string(10 + i) + "," + (i % 2 ? "246913578.25" : "1234.5") + "\n";
    }
    reports_.write(u"alt.csv", csv);
    reports_.write(u"alt.json", R"({"title": "A", "table": "T", "data": "alt.csv", "groups": ["Name"],
        "totals": ["Amount"], "chart": {"value": "Amount"},
        "fields": [{"name": "Name", "type": "text"}, {"name": "Amount", "type": "number"}]})");
    const ReportFolder folder(reports_.path());
    const std::string markup = Render(
        renderer_,
        MakePageInstance(ReportView(folder.run(folder.definition(u"alt"), {}, ReportLocale::Named(u"en-US"))).page(1)));
    // Each bar's value, if any, comes before its link.
    const std::regex piece(R"(class="srvalue" style="left:(\d+)px;top:(\d+)px;width:(\d+)px;height:(\d+)px">([^<]*)<|)"
                           R"(<a href="[^"]*" title="[^"]*" style="left:(\d+)px;top:(\d+)px;width:(\d+)px)");
    // Holds a value that has been read but not yet matched to the bar that follows it.
    std::optional<std::smatch> value;
    int values = 0;
    for (auto it = std::sregex_iterator(markup.begin(), markup.end(), piece); it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        if (match[1].matched) {
            // This must be a copy, because match refers to the iterator's current result, which
            // changes on the next step. The copy still points into markup, which therefore has to
            // outlive it.
            value = match;
            continue;
        }
        // A bar whose value was left out has nothing to compare.
        if (!value) continue;
        const int barCentre = std::stoi(match[6]) + std::stoi(match[8]) / 2;
        // Both centres come from integer halves, so they may differ by a pixel.
        EXPECT_NEAR(std::stoi((*value)[1]) + std::stoi((*value)[3]) / 2, barCentre, 1) << (*value)[5];
        // Tops grow downwards: a value at 40 with height 12 needs a bar whose top is at 53, one
        // pixel below it.
        EXPECT_EQ(std::stoi((*value)[2]) + std::stoi((*value)[4]) + 1, std::stoi(match[7])) << (*value)[5];
        value.reset();
        ++values;
    }
    // The lower bound also keeps the test from passing when the expression matches nothing and the
    // loop compares no pair. The upper bound proves that at least one value was left out.
    EXPECT_GE(values, 6);
    EXPECT_LT(values, 12);
}

TEST_F(Rendered, PagesOfOneDocumentShareAStyleAndStackByTheirZoomedHeight) {
    Call(renderer_, &IPageRenderer::putMultiPageContext, Create(coclass::MultiPageRenderContext));
    Call(renderer_, &IReportRenderer::putZoom, 2.0);
    EXPECT_THAT(render(), testing::AllOf(HasSubstr("<style>"), HasSubstr("zoom:200%")));
    // The height is reported after zooming, so a caller can add it up to place the next page.
    EXPECT_EQ(Get(renderer_, &IPageRenderer::getPageHeight), 2 * page().height);

    Call(renderer_, &IPageRenderer::putTopOffset, 777);
    // The context from the first render is still set, so the style and script already written are
    // not repeated. The offset is used as given and is not doubled by the zoom.
    EXPECT_THAT(render(),
                testing::AllOf(Not(HasSubstr("<style>")), Not(HasSubstr("<script>")), HasSubstr("top:777px")));
}

TEST_F(Rendered, ASinkAddsReplacesAndTakesOver) {
    // The connection must stay alive through render(), as the sink receives its events during that
    // call. Results go back by argument position, which differs from event to event.
    const Connection connection(renderer_.get(), IRenderEvents::iid, [](DISPID id, DispatchCall& call) {
        switch (static_cast<RenderEvent>(id)) {
            case RenderEvent::BeforeRender: call.giveBack(1, true); return call.giveBack(2, u"[begin]");
            case RenderEvent::RenderScript:
                // The sink writes through the writer passed as the first argument, then reports
                // true so that its text stands in place of the built-in script.
                Call(Query<IHtmlTextWriter>(call.value(0).object()), &IHtmlTextWriter::Write, u"[written]");
                return call.giveBack(2, true);
            case RenderEvent::RenderStyle: return call.giveBack(3, u"[style]");
            case RenderEvent::BeforeRenderContent: return call.giveBack(2, u"[before]");
            case RenderEvent::AfterRenderContent: return call.giveBack(1, u"[after]");
            case RenderEvent::AfterRender: return call.giveBack(1, u"[end]");
            // The remaining events concern single objects. They come both before and after an
            // object, so the name stands on either side: [Item]nut[Item].
            default:
                const auto object = Query<IRenderObjectContext>(call.value(0).object());
                Call(object, &IRenderObjectContext::putAddedText,
                     u"[" + Get(object, &IRenderObjectContext::getObjectName).str() + u"]");
        }
    });
    const std::string markup = render();
    EXPECT_THAT(markup, testing::StartsWith("<html>[begin][written][style][before]<div"));
    EXPECT_THAT(markup, HasSubstr(">[Item]nut[Item]<"));
    EXPECT_THAT(markup, testing::EndsWith("[after][end]</html>"));
}

TEST_F(Rendered, TheTreeOpensAlongItsDisplayPath) {
    const std::string first = "drillname=" + kHostile + "|grp=0|";
    EXPECT_THAT(renderTree(u""), Not(HasSubstr("<x>")));
    // No group has position 10, and the path must not be taken for 1 because it begins with that
    // digit, so West stays closed.
    EXPECT_THAT(EventsIn(renderTree(u"10")), ElementsAre("grow=0|", first, "grow=1|", "drillname=West|grp=1|"));
    EXPECT_THAT(EventsIn(renderTree(u"1-0")),
                ElementsAre("grow=0|", first, "grow=|", "drillname=West|grp=1|", "drillname=B|grp=1-0|"));
    EXPECT_THAT(Render(NewRenderer(coclass::GroupTreeRenderer), nullptr), IsEmpty());
}

}  // namespace
}  // namespace orvelline::engine
