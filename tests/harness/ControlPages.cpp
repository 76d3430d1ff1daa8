#include "harness/ControlPages.h"

#include "contracts/ExportControl.h"
#include "contracts/InteractiveViewer.h"
#include "contracts/PartsViewer.h"

namespace orvelline::test {
namespace {

template <const auto& coclass>
auto Showing(StringView report) {
    auto control = Create(coclass);
    Call(*control, &ISorvaneServerControl::put_IsOwnPage, true);
    SetReport(*control, report);
    return control;
}

ControlPage Exporting(const std::string& name, ExportFormat format) {
    const auto make = [format](StringView report) {
        const auto options = Create(coclass::ExportOptions);
        Call(options, &IExportOptions::putFormatType, format);
        auto control = Showing<coclass::SorvaneReportExportControl>(report);
        Call(control, &ISorvaneReportExportControl::put_ExportOptions, options);
        return control;
    };
    return {name + "Export", make};
}

}  // namespace

Visit ControlPage::open(StringView report, Asking asking) const {
    return Visit([this, report = String(report)] { return makeControl(report); }, std::move(asking));
}

// The request fuzzer's inputs name a page by its place, so a new one goes last.
std::span<const ControlPage> ControlPages() {
    static const ControlPage pages[] = {
        {"Plain", Showing<coclass::SorvaneReportServerControl>, {""}, false},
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
        {"PartsViewer",
         Showing<coclass::SorvaneReportPartsViewer>,
         {"pnav=next", "pnav=prev", "name=Id&brch=1", "navbookmark=6&name=Id;Amount"}},
    };
    return pages;
}

}  // namespace orvelline::test
