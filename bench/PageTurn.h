// A visitor who keeps turning from the first page of a generated report to the second. Each turn is a whole request:
// the control is made anew, unseals its state, renders everything and seals its state again.
#pragma once

#include "LargeReport.h"
#include "contracts/GridViewer.h"
#include "harness/Visit.h"

namespace orvelline {

class PageTurn {
public:
    template <class I>
    PageTurn(const Coclass<I>& viewer, const LargeReport& report)
        : visit_(viewer,
                 [name = report.name](I& control) {
                     Show(control, name);
                     Call(&control, &I::put_IsOwnPage, true);
                 }),
          firstPage_(visit_.viewState()),
          event_(std::is_same_v<I, ISorvaneReportGridViewer> ? "tb=nextbatch" : "tb=next") {}

    // A request that fails would be quick, so it throws.
    void operator()() {
        visit_.viewState() = firstPage_;
        if (Failed(visit_.post(event_).result())) throw std::runtime_error(visit_.error());
    }

    test::Visit& visit() { return visit_; }

private:
    static void Show(ISorvaneReportServerControl& viewer, StringView report) { test::SetReport(viewer, report); }
    static void Show(ISorvaneReportGridViewer& grid, StringView report) {
        Call(grid, &ISorvaneReportGridViewer::put_ReportDocument, test::OpenDocument(report));
        Call(grid, &ISorvaneReportGridViewer::put_IsFlatView, true);
    }

    test::Visit visit_;
    std::string firstPage_;
    std::string event_;
};

}  // namespace orvelline
