/*
 * Builds a table of control pages, where an entry joins a function that makes a control for a
 * report, the events to send to it and the user agent that asks. The small factories ahead of the
 * table create and wire the controls, and open() wraps an entry's factory and user agent in a
 * Visit. The remaining functions stand apart from the table: they give the form fields that answer
 * prompts, read a smart tag's query into a control, and fetch images by the queries found in a
 * page.
 */
#include "harness/ControlPages.h"

#include "contracts/ExportControl.h"
#include "contracts/GridViewer.h"
#include "contracts/ImageServices.h"
#include "contracts/InteractiveViewer.h"
#include "contracts/PartsViewer.h"
#include "contracts/SmartTagInfoParser.h"

namespace orvelline::test {
namespace {

// The control is a template argument, so that an instance is a plain function of the report, which
// the table can name as its makeControl.
template <const auto& coclass>
auto Showing(StringView report) {
    auto control = Create(coclass);
    Call(*control, &ISorvaneServerControl::put_IsOwnPage, true);
    SetReport(*control, report);
    return control;
}

auto Searching(StringView report) {
    const auto document = OpenDocument(report);
    // Wizard and viewer are tied to one open document: the wizard gets the document itself, the
    // viewer its report source.
    const auto wizard = Create(coclass::BooleanSearchControl);
    Call(wizard, &IBooleanSearchControl::put_ReportDocument, document);
    Call(wizard, &IBooleanSearchControl::put_ResultPageSize, 2);
    auto viewer = Create(coclass::SorvaneReportInteractiveViewer);
    Call(*viewer, &ISorvaneServerControl::put_IsOwnPage, true);
    Call(*viewer, &ISorvaneReportServerControl::put_ReportSource, Get(document, &IReportDocument::getReportSource));
    Call(viewer, &ISorvaneReportInteractiveViewer::put_BooleanSearchControl, wizard);
    return viewer;
}

ControlPage Exporting(const std::string& name, ExportFormat format) {
    // The format is captured by value, since the lambda lives on in the table after this function
    // returns. The options are made inside it, so no two controls share one options object.
    const auto make = [format](StringView report) {
        const auto options = Create(coclass::ExportOptions);
        Call(options, &IExportOptions::putFormatType, format);
        auto control = Showing<coclass::SorvaneReportExportControl>(report);
        Call(control, &ISorvaneReportExportControl::put_ExportOptions, options);
        return control;
    };
    return {name + "Export", make};
}

ControlPage PartsOn(const std::string& device, const std::string& userAgent) {
    // Named initialisers leave showsData and firesEventsInRequests at their defaults. The tour is
    // the same for every device, though hasForm() holds only where the agent is the desktop
    // browser's.
    return {.name = "PartsOn" + device,
            .makeControl = Showing<coclass::SorvaneReportPartsViewer>,
            .tour = {"pnav=next", "pnav=prev", "name=Id&brch=1", "navbookmark=6&name=Id;Amount"},
            .userAgent = userAgent};
}

// The grouped view has the report's own columns, and the flat one formatted ones.
auto Tabulating(StringView report) {
    const auto document = OpenDocument(report);
    const auto formats = Create(coclass::ViewerColumnFormats);
    Call(formats, &IColumnFormats::AddFieldAtLevel, u"Id", u"-1");
    Call(formats, &IColumnFormats::AddFieldFormat, u"Amount", u"-1", u"money", u"$#,##0.00");
    auto grid = Create(coclass::SorvaneReportGridViewer);
    Call(*grid, &ISorvaneServerControl::put_IsOwnPage, true);
    Call(grid, &ISorvaneReportGridViewer::put_ReportDocument, document);
    Call(grid, &ISorvaneReportGridViewer::put_ColumnFormats, formats);
    Call(grid, &ISorvaneReportGridViewer::put_PageSize, 3);
    return grid;
}

}  // namespace

Visit ControlPage::open(StringView report) const {
    // The text of the report is copied, since what a StringView points to may end before the
    // control is made. The page itself is held by pointer and must outlive the function; the pages
    // of ControlPages() are static and do.
    return Visit([this, report = String(report)] { return makeControl(report); }, {.userAgent = userAgent});
}

std::span<const ControlPage> ControlPages() {
    // Made on the first call and kept, so the returned span stays valid. Entries without member
    // names follow the order of declaration in ControlPage, so a member added in the middle would
    // shift their values.
    static const ControlPage pages[] = {
        {"Plain", Showing<coclass::SorvaneReportServerControl>, {""}, false, kDesktopBrowser, false},
        Exporting("Report", ExportFormat::Report),
        Exporting("Word", ExportFormat::Word),
        Exporting("Excel", ExportFormat::Excel),
        Exporting("RichText", ExportFormat::RichText),
        Exporting("Pdf", ExportFormat::Pdf),
        Exporting("Records", ExportFormat::ExcelRecords),
        Exporting("Text", ExportFormat::Text),
        {"PageViewer",
         Showing<coclass::SorvaneReportViewer>,
         {"tb=next", "tb=refresh", "tb=search&text=r2", "brch=1&drillname=A", "tb=srexport&text=PDF"}},
        {"InteractiveViewer",
         Showing<coclass::SorvaneReportInteractiveViewer>,
         {"tb=last", "brch=1&drillname=A", "tb=viewstack&index=0", "tb=credits"}},
        PartsOn("Desktop", kDesktopBrowser),
        PartsOn("Wml", "UP.Browser/4.1"),
        PartsOn("CompactHtml", "DoCoMo/1.0"),
        PartsOn("SmartTag", "srsmarttag"),
        {"SearchWizard",
         Searching,
         {"tb=tglbsearch", "tb=formulabuild&type=fields&text=Id*$*Amount", "action=freeform&formula={T.Amount}>1",
          "tb=results", "tb=navresults&text=1", "action=bs&recordno=3&fldvalue=r4&grppath=3&grpname=A",
          "tb=tableexport&text=MS+Excel"}},
        {.name = "GridViewer",
         .makeControl = Tabulating,
         .tour = {"tb=nextbatch", "brch=1", "tb=uplevel", "tb=toggleview", "grp=4", "tb=gotorecord&text=2",
                  "tb=lastbatch"},
         .firesEventsInRequests = false},
    };
    return pages;
}

FormFields LockedLogon(const std::string& password) {
    const std::string target = "Simgsrcxonerroralert1D";
    return {{"User-" + target, "ann"}, {"Password-" + target, password}};
}

FormFields LockedParameters() { return {{"promptex-Ids0", "r1"}, {"promptex-Days1", "date(2025,1,1)"}}; }

void ApplySmartTag(ISorvaneReportServerControl& control, const std::string& query) {
    using Parser = ISorvaneReportSmartTagInfoParser;
    const auto tag = Create(coclass::SorvaneReportSmartTagInfoParser);
    // The temporary Exchange ends with this statement, so its request pointer is good for this
    // call alone.
    Call(tag, &Parser::Init, Exchange({.query = query}).request());
    // Null log-ons or fields are not handed over, so the control keeps what it had.
    if (const auto logons = Get(tag, &Parser::get_ConnectionInfos)) {
        Call(control, &ISorvaneReportServerControl::put_DatabaseLogOnInfos, logons);
    }
    if (const auto fields = Get(tag, &Parser::get_ParameterFields)) {
        Call(control, &ISorvaneReportServerControl::put_ParameterFields, fields);
    }
    if (const auto viewer = TryQuery<ISorvaneReportPartsViewer>(&control)) {
        Call(viewer, &ISorvaneReportPartsViewer::put_ReportParts, Get(tag, &Parser::get_ReportParts));
    }
}

std::vector<std::string> ImageQueries(const std::string& page) {
    constexpr std::string_view kKey = "dynamicimage=";
    std::vector<std::string> queries;
    for (size_t start = page.find(kKey); start != std::string::npos; start = page.find(kKey, start + 1)) {
        // A query runs from the key to the next double quote: "i.asp?dynamicimage=7" gives
        // dynamicimage=7. With no quote left, substr takes the rest of the page.
        queries.push_back(page.substr(start, page.find('"', start) - start));
    }
    return queries;
}

std::string FetchImage(const std::string& query) {
    const Exchange exchange({.query = query});
    // The outcome of the call is dropped, so the body alone tells the caller how it went. The
    // exchange needs a name because its body is read after this statement.
    TryCall(Create(coclass::SorvaneImageHandler), &ISorvaneImageHandler::HandleImage, exchange.request(),
            exchange.response());
    return exchange.body();
}

}  // namespace orvelline::test
