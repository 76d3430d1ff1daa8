// The parts viewer as a class that pages create: chosen report objects, a few records at a time, on any device.
#pragma once

#include "controls/framework/Control.h"
#include "controls/parts/ISorvaneReportPartsViewerImpl.h"

namespace orvelline {

class SorvaneReportPartsViewer final : public Control<ISorvaneReportPartsViewerImpl, ISorvaneReportPartsViewer> {
public:
    const DispatchTable& dispatchTable() const override;
    HRESULT COMCALL InterfaceSupportsErrorInfo(const GUID& id) noexcept override {
        return id == ISorvaneReportPartsViewer::iid ? S_OK : S_FALSE;
    }

    HRESULT COMCALL get_ReportParts(VARIANT* definition) noexcept override;
    HRESULT COMCALL put_ReportParts(VARIANT definition) noexcept override;
    HRESULT COMCALL get_ReportTitle(BSTR* title) noexcept override { return Answer(title, reportTitle_); }
    HRESULT COMCALL put_ReportTitle(BSTR title) noexcept override;
    HRESULT COMCALL get_HyperlinkTarget(BSTR* target) noexcept override { return getHyperlinkTarget(target); }
    HRESULT COMCALL put_HyperlinkTarget(BSTR target) noexcept override { return putHyperlinkTarget(target); }

    HRESULT COMCALL get_RecordNumber(int32_t* count) noexcept override {
        return AnswerOrInvalidArg(count, settings().recordNumber);
    }
    HRESULT COMCALL put_RecordNumber(int32_t count) noexcept override { return Store(settings().recordNumber, count); }
    HRESULT COMCALL get_ZoomFactor(int32_t* percent) noexcept override {
        return Answer(percent, settings().zoomFactor);
    }
    HRESULT COMCALL put_ZoomFactor(int32_t percent) noexcept override;
    HRESULT COMCALL get_EnableDrillDown(VARIANT_BOOL* value) noexcept override {
        return Answer(value, settings().enableDrillDown);
    }
    HRESULT COMCALL put_EnableDrillDown(VARIANT_BOOL value) noexcept override {
        return Store(settings().enableDrillDown, value);
    }
    HRESULT COMCALL get_RotateSections(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, settings().rotateSections);
    }
    HRESULT COMCALL put_RotateSections(VARIANT_BOOL value) noexcept override {
        return Store(settings().rotateSections, value);
    }
    HRESULT COMCALL get_HasBorder(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, settings().hasBorder);
    }
    HRESULT COMCALL put_HasBorder(VARIANT_BOOL value) noexcept override { return Store(settings().hasBorder, value); }
    HRESULT COMCALL get_PreserveLayout(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, settings().preserveLayout);
    }
    HRESULT COMCALL put_PreserveLayout(VARIANT_BOOL value) noexcept override {
        return Store(settings().preserveLayout, value);
    }
    HRESULT COMCALL get_IsDisplayTitle(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, settings().isDisplayTitle);
    }
    HRESULT COMCALL put_IsDisplayTitle(VARIANT_BOOL value) noexcept override {
        return Store(settings().isDisplayTitle, value);
    }
    HRESULT COMCALL get_IsDisplayHeadings(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, settings().isDisplayHeadings);
    }
    HRESULT COMCALL put_IsDisplayHeadings(VARIANT_BOOL value) noexcept override {
        return Store(settings().isDisplayHeadings, value);
    }
    HRESULT COMCALL get_EnableImageForMobileDevices(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, enableImageForMobileDevices_);
    }
    HRESULT COMCALL put_EnableImageForMobileDevices(VARIANT_BOOL value) noexcept override {
        return Store(enableImageForMobileDevices_, value);
    }
    HRESULT COMCALL get_HasPageNavigationLinks(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, hasPageNavigationLinks_);
    }
    HRESULT COMCALL put_HasPageNavigationLinks(VARIANT_BOOL value) noexcept override {
        return Store(hasPageNavigationLinks_, value);
    }

    HRESULT COMCALL PrevPage() noexcept override { return Store(move_, PageMove::Previous); }
    HRESULT COMCALL NextPage() noexcept override { return Store(move_, PageMove::Next); }
    HRESULT COMCALL get_IsFirstPage(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, [&] { return partsAgent_.isFirstPage(); });
    }
    HRESULT COMCALL get_IsLastPage(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, partsAgent_.isLastPage());
    }
    HRESULT COMCALL NavigateTo(BSTR dataContext, BSTR objectName) noexcept override {
        return navigateTo(dataContext, objectName);
    }

private:
    PartsSettings& settings() { return partsAgent_.settings(); }
};

}  // namespace orvelline
