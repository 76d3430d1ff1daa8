/*
 * Checks the properties of the viewer and of its view info: defaults, storage, limits and the
 * answers to null pointers. Flags and view info values are reached by name through Invoke, as a
 * script would reach them, and other checks call the interface directly to see the raw values and
 * HRESULTs. Two tests go through a whole request, because a zoom factor takes effect there and the
 * drill-down option shows in the page.
 */
#include <limits>

#include "ViewerVisit.h"
#include "contracts/ControlClasses.h"
#include "harness/Invoke.h"

namespace orvelline::test {
namespace {

TEST(ViewerProperties, EachFlagHasItsDefaultAndAValueOfItsOwn) {
    const std::pair<const char16_t*, bool> flags[] = {
        {u"IsDisplayGroupTree", true},       {u"IsDisplayPage", true},
        {u"IsDisplayToolbar", true},         {u"IsBestFitPage", true},
        {u"IsEnableDrillDown", true},        {u"IsSeparatePages", true},
        {u"HasPageNavigationButtons", true}, {u"HasGotoPageButton", true},
        {u"HasSearchButton", true},          {u"HasRefreshButton", false},
        {u"HasZoomFactorList", true},        {u"HasPrintButton", true},
        {u"HasExportButton", true},          {u"HasViewList", true},
        {u"HasToggleGroupTreeButton", true}, {u"HasSorvaneLogo", true},
        {u"ShowAllPageIds", false},          {u"RenderAsHTML32", false},
        {u"EnableLogonPrompt", true},        {u"EnableParameterPrompt", true},
    };
    const auto viewer = Create(coclass::SorvaneReportViewer);
    for (const auto& [name, initial] : flags) {
        EXPECT_EQ(Invoke(*viewer, name).toBool(), initial) << ToUtf8(name);
        // The flag is left changed while the loop goes on. If a later flag with the same default
        // used the same storage, its own default check would fail.
        Invoke(*viewer, name, !initial);
        EXPECT_EQ(Invoke(*viewer, name).toBool(), !initial) << ToUtf8(name);
    }

    VARIANT_BOOL flag = 0;
    // The value is kept as given, not turned into VARIANT_TRUE: 5 comes back as 5.
    viewer->put_IsDisplayPage(5);
    viewer->get_IsDisplayPage(&flag);
    EXPECT_EQ(flag, 5);
    // The two getters answer a null pointer with different codes, and both are part of what
    // callers see.
    EXPECT_EQ(viewer->get_HasPrintButton(nullptr), E_POINTER);
    EXPECT_EQ(viewer->get_HasExportButton(nullptr), E_INVALIDARG);

    // The target of the report's own hyperlinks, which the page's event links, staying in their frame, do not take.
    EXPECT_EQ(Invoke(*viewer, u"HyperlinkTarget").toString(), u"_self");
    Invoke(*viewer, u"HyperlinkTarget", u"_blank");
    EXPECT_EQ(Invoke(*viewer, u"HyperlinkTarget").toString(), u"_blank");
}

// Cut, not rounded: 2.999 becomes 2.99 and not 3.00. The refused values in between must leave it
// untouched.
TEST(ViewerProperties, TheRatioIsCutToTwoDecimalsAndMustBeFiniteAndPositive) {
    using Limits = std::numeric_limits<double>;
    const auto viewer = Create(coclass::SorvaneReportViewer);
    viewer->put_PageToTreeRatio(2.999);
    for (const double ratio : {0.0, -1.0, Limits::quiet_NaN(), Limits::infinity()}) {
        EXPECT_EQ(viewer->put_PageToTreeRatio(ratio), E_FAIL) << ratio;
    }
    EXPECT_DOUBLE_EQ(Get(viewer, &Viewer::get_PageToTreeRatio), 2.99);
}

TEST(ViewerProperties, AZoomFactorWaitsForTheRequestAndThenBeatsTheUsers) {
    ViewerVisit visit;
    // The zoom the user chose is already in the posted view state when the script sets its own.
    visit.post("tb=zoom&index=0").post("", [](Viewer& viewer) {
        // 25 is the last value accepted; 24 and 401 lie outside the range and change nothing.
        // Within the script the view info still says 100, and 25 appears there after the request.
        for (const int32_t percent : {150, 25, 24, 401}) Call(viewer, &Viewer::put_ZoomFactor, percent);
        EXPECT_EQ(Get(viewer, &Viewer::get_ZoomFactor), 25);
        EXPECT_EQ(Get(Get(viewer, &Viewer::get_CurrentViewInfo), &ISorvaneReportViewInfo::get_ZoomFactor), 100);
    });
    EXPECT_EQ(Get(visit.info(), &ISorvaneReportViewInfo::get_ZoomFactor), 25);
}

TEST(ViewerProperties, WithoutDrillDownThePageHasNoSuchLinks) {
    const ViewerVisit visit([](Viewer& viewer) { viewer.put_IsEnableDrillDown(VARIANT_FALSE); });
    // find gives an empty string when nothing matches, so this says that no link carries any of
    // the three commands.
    EXPECT_EQ(visit.find("brch=|coord=|subrpt="), "");
}

TEST(ViewInfo, IsCreatedByItsOwnProgIdAndKeepsEachValueApart) {
    GUID clsid{};
    // The class is looked up by its registered name, so the test also covers the registration.
    CheckHR(CLSIDFromProgID(u"SorvaneReport.SorvaneReportViewInfo", &clsid));
    const auto info = Create(Coclass<ISorvaneReportViewInfo>{clsid, u"view info"});
    const std::pair<const char16_t*, const char16_t*> defaults[] = {
        {u"GroupPath", u""},
        {u"GroupName", u""},
        {u"GroupNamePath", u""},
        {u"GroupLevel", u"-1"},
        {u"SubreportName", u""},
        {u"SubreportXPos", u"-1"},
        {u"SubreportYPos", u"-1"},
        {u"SubreportPageNumber", u"-1"},
        {u"SubreportContainingGroupPath", u""},
        {u"ZoomFactor", u"100"},
        {u"PageNumber", u"0"},
    };
    for (const auto& [name, initial] : defaults) {
        EXPECT_EQ(Invoke(*info, name).toString(), initial) << ToUtf8(name);
        // Text and number properties alike take 9000 and give it back as "9000". As earlier values
        // stay changed, a property sharing storage with one of them would fail its default check.
        Invoke(*info, name, 9000);
        EXPECT_EQ(Invoke(*info, name).toString(), u"9000") << ToUtf8(name);
    }
    EXPECT_EQ(info->get_GroupPath(nullptr), E_INVALIDARG);
}

}  // namespace
}  // namespace orvelline::test
