#include "controls/parts/SorvaneReportPartsViewer.h"

namespace orvelline {

const DispatchTable& SorvaneReportPartsViewer::dispatchTable() const {
    using I = ISorvaneReportPartsViewer;
    static const DispatchTable table{
        I::iid,
        {
            Property<&I::get_ReportParts, &I::put_ReportParts>(u"ReportParts", 200),
            Property<&I::get_RecordNumber, &I::put_RecordNumber>(u"RecordNumber", 201),
            Property<&I::get_EnableDrillDown, &I::put_EnableDrillDown>(u"EnableDrillDown", 202),
            Property<&I::get_RotateSections, &I::put_RotateSections>(u"RotateSections", 203),
            Property<&I::get_HasBorder, &I::put_HasBorder>(u"HasBorder", 204),
            Property<&I::get_ZoomFactor, &I::put_ZoomFactor>(u"ZoomFactor", 205),
            Property<&I::get_PreserveLayout, &I::put_PreserveLayout>(u"PreserveLayout", 206),
            Property<&I::get_EnableImageForMobileDevices, &I::put_EnableImageForMobileDevices>(
                u"EnableImageForMobileDevices", 207),
            Property<&I::get_ReportTitle, &I::put_ReportTitle>(u"ReportTitle", 208),
            Property<&I::get_IsDisplayTitle, &I::put_IsDisplayTitle>(u"IsDisplayTitle", 209),
            Property<&I::get_IsDisplayHeadings, &I::put_IsDisplayHeadings>(u"IsDisplayHeadings", 210),
            Property<&I::get_HasPageNavigationLinks, &I::put_HasPageNavigationLinks>(u"HasPageNavigationLinks", 211),
            Property<&I::get_HyperlinkTarget, &I::put_HyperlinkTarget>(u"HyperlinkTarget", 212),
            Method<&I::PrevPage>(u"PrevPage", 250),
            Method<&I::NextPage>(u"NextPage", 251),
            Property<&I::get_IsFirstPage>(u"IsFirstPage", 252),
            Property<&I::get_IsLastPage>(u"IsLastPage", 253),
            Method<&I::NavigateTo>(u"NavigateTo", 254),
        },
        &ReportServerControlMembers()};
    return table;
}

HRESULT COMCALL SorvaneReportPartsViewer::get_ReportParts(VARIANT* definition) noexcept {
    return AnswerOrInvalidArg(definition, [&] { return Variant(Query<IUnknown>(definition_)); });
}

HRESULT COMCALL SorvaneReportPartsViewer::put_ReportParts(VARIANT definition) noexcept {
    return guard([&] { setReportParts(Variant::Dereference(definition)); });
}

// No page can be shown at a zoom of 0 or below, so the page learns of it where it sets one.
HRESULT COMCALL SorvaneReportPartsViewer::put_ZoomFactor(int32_t percent) noexcept {
    return guard([&] {
        if (percent <= 0) Raise(E_INVALIDARG);
        settings().zoomFactor = percent;
    });
}

HRESULT COMCALL SorvaneReportPartsViewer::put_ReportTitle(BSTR title) noexcept {
    settings().isDisplayTitle = true;
    return Store(reportTitle_, title);
}

}  // namespace orvelline
