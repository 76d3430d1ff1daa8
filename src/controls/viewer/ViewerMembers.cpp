// What scripts can call on a page viewer.
#include "controls/viewer/ISorvaneReportViewerImpl.h"

namespace orvelline {

const DispatchTable& ISorvaneReportViewerImpl::ReportViewerMembers() {
    using I = ISorvaneReportViewer;
    static const DispatchTable table{
        I::iid,
        {
            Property<&I::get_IsDisplayGroupTree, &I::put_IsDisplayGroupTree>(u"IsDisplayGroupTree", 201),
            Property<&I::get_IsDisplayPage, &I::put_IsDisplayPage>(u"IsDisplayPage", 202),
            Property<&I::get_IsDisplayToolbar, &I::put_IsDisplayToolbar>(u"IsDisplayToolbar", 203),
            Property<&I::get_ZoomFactor, &I::put_ZoomFactor>(u"ZoomFactor", 204),
            Property<&I::get_PageToTreeRatio, &I::put_PageToTreeRatio>(u"PageToTreeRatio", 205),
            Property<&I::get_HyperlinkTarget, &I::put_HyperlinkTarget>(u"HyperlinkTarget", 206),
            Property<&I::get_IsBestFitPage, &I::put_IsBestFitPage>(u"IsBestFitPage", 208),
            Property<&I::get_IsEnableDrillDown, &I::put_IsEnableDrillDown>(u"IsEnableDrillDown", 209),
            Property<&I::get_IsSeparatePages, &I::put_IsSeparatePages>(u"IsSeparatePages", 210),
            Property<&I::get_HasPageNavigationButtons, &I::put_HasPageNavigationButtons>(u"HasPageNavigationButtons",
                                                                                         211),
            Property<&I::get_HasGotoPageButton, &I::put_HasGotoPageButton>(u"HasGotoPageButton", 212),
            Property<&I::get_HasSearchButton, &I::put_HasSearchButton>(u"HasSearchButton", 213),
            Property<&I::get_HasRefreshButton, &I::put_HasRefreshButton>(u"HasRefreshButton", 214),
            Property<&I::get_HasZoomFactorList, &I::put_HasZoomFactorList>(u"HasZoomFactorList", 215),
            Property<&I::get_HasPrintButton, &I::put_HasPrintButton>(u"HasPrintButton", 218),
            Property<&I::get_HasExportButton, &I::put_HasExportButton>(u"HasExportButton", 219),
            Property<&I::get_HasViewList, &I::put_HasViewList>(u"HasViewList", 220),
            Property<&I::get_CurrentViewInfo>(u"CurrentViewInfo", 223),
            Property<&I::get_HasToggleGroupTreeButton, &I::put_HasToggleGroupTreeButton>(u"HasToggleGroupTreeButton",
                                                                                         224),
            Property<&I::get_Toolbar>(u"Toolbar", 225),
            Property<&I::get_HasSorvaneLogo, &I::put_HasSorvaneLogo>(u"HasSorvaneLogo", 226),
            Method<&I::ShowNextPage>(u"ShowNextPage", 257),
            Method<&I::ShowPreviousPage>(u"ShowPreviousPage", 258),
            Method<&I::ShowLastPage>(u"ShowLastPage", 259),
            Method<&I::ShowFirstPage>(u"ShowFirstPage", 260),
            Method<&I::ShowNthPage>(u"ShowNthPage", 261),
            Method<&I::SearchText>(u"SearchText", 264),
            Method<&I::DrillDown>(u"DrillDown", 265),
            Method<&I::NavigateTo>(u"NavigateTo", 266),
            Property<&I::get_ShowAllPageIds, &I::put_ShowAllPageIds>(u"ShowAllPageIds", 267),
            Property<&I::get_RenderAsHTML32, &I::put_RenderAsHTML32>(u"RenderAsHTML32", 268),
        },
        &ReportServerControlMembers()};
    return table;
}

}  // namespace orvelline
