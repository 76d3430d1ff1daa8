// The controls that the system tests show to every kind of client, each on a report of tests/reports.
#pragma once

#include "contracts/ExportControl.h"
#include "contracts/GridViewer.h"
#include "contracts/InteractiveViewer.h"
#include "contracts/PartsViewer.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "harness/Visit.h"

namespace orvelline::test {

// Holds a function instead of a control, so each use builds a fresh one, and no report is opened
// while the table is being initialised.
struct DevicePage {
    const char* name;
    std::function<ComPtr<ISorvaneReportServerControl>()> make;
};

// Marks the control as its own page and reduces it to the interface that the viewers share. Every
// entry of kPages ends here.
template <class I>
ComPtr<ISorvaneReportServerControl> Own(const ComPtr<I>& control) {
    Call(*control, &ISorvaneServerControl::put_IsOwnPage, true);
    return Query<ISorvaneReportServerControl>(control);
}

// Takes the class as a template argument, so that each instance is a plain function that fits into
// DevicePage. Inside it, coclass means this parameter and not the namespace.
template <const auto& coclass>
ComPtr<ISorvaneReportServerControl> Showing() {
    const auto control = Create(coclass);
    SetReport(*control, u"branches");
    return Own(control);
}

// The wizard and the viewer must work on the same report, so the viewer gets its source from the
// document that the wizard was given.
inline ComPtr<ISorvaneReportServerControl> Searching() {
    const auto document = OpenDocument(u"branches");
    const auto wizard = Create(coclass::BooleanSearchControl);
    Call(wizard, &IBooleanSearchControl::put_ReportDocument, document);
    const auto viewer = Create(coclass::SorvaneReportInteractiveViewer);
    Call(*viewer, &ISorvaneReportServerControl::put_ReportSource, Get(document, &IReportDocument::getReportSource));
    Call(viewer, &ISorvaneReportInteractiveViewer::put_BooleanSearchControl, wizard);
    return Own(viewer);
}

inline ComPtr<ISorvaneReportServerControl> Tabulating() {
    const auto grid = Create(coclass::SorvaneReportGridViewer);
    Call(grid, &ISorvaneReportGridViewer::put_ReportDocument, OpenDocument(u"branches"));
    // A small page of 4 rows.
    Call(grid, &ISorvaneReportGridViewer::put_PageSize, 4);
    return Own(grid);
}

inline const DevicePage kPages[] = {
    {"page viewer", Showing<coclass::SorvaneReportViewer>},          {"interactive viewer", Searching},
    {"parts viewer", Showing<coclass::SorvaneReportPartsViewer>},    {"grid viewer", Tabulating},
    {"plain control", Showing<coclass::SorvaneReportServerControl>},
};

// Reads the reports of tests/reports.
class Devices : public testing::Test {
protected:
    // As a member it is set before each test body runs and lasts until the fixture is destroyed,
    // so the makers must be called within a test of this fixture to find their reports.
    ScopedSetting reports_{u"ReportDirectory", ProjectPath(u"tests/reports")};
};

}  // namespace orvelline::test
