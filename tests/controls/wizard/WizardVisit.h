// A wizard in an interactive viewer, as the wizard's tests open and work it.
#pragma once

#include "../framework/Pages.h"
#include "../interactive/InteractiveVisit.h"
#include "harness/FindAll.h"
#include "support/Escape.h"

namespace orvelline::test {

// The document is the viewer's source as well as the wizard's.
inline Visit OpenWizard(StringView report, const PageScript& script = {}, const Asking& asking = {}) {
    const auto page = [=](Viewer& viewer) {
        const auto document = OpenDocument(report);
        const auto wizard = Create(coclass::BooleanSearchControl);
        Call(wizard, &IBooleanSearchControl::put_ReportDocument, document);
        Call(wizard, &IBooleanSearchControl::put_ResultPageSize, 2);
        Call(viewer, &Viewer::put_ReportSource, Variant(document));
        Call(viewer, &Viewer::put_BooleanSearchControl, wizard);
        Call(viewer, &Viewer::put_IsOwnPage, true);
        if (script) script(viewer);
    };
    Visit visit(coclass::SorvaneReportInteractiveViewer, page, asking);
    visit.post("tb=tglbsearch");
    return visit;
}

inline Visit& Search(Visit& visit, const std::string& fields, StringView formula) {
    return visit.post("tb=formulabuild&type=fields&text=" + fields)
        .post("tb=results&type=formula&text=" + ToUtf8(EventValue(formula)));
}

// The linked cell of each row.
// A phone's link escapes its event once more.
inline std::string Results(const Visit& visit) { return FindAll(visit, R"(recordno(?:=|%3D)[^>]*>([^<]*)</a>)"); }

}  // namespace orvelline::test
