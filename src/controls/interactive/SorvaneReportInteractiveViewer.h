// The interactive viewer as a class that pages create.
#pragma once

#include "controls/interactive/ISorvaneReportInteractiveViewerImpl.h"
#include "controls/viewer/ReportViewer.h"

namespace orvelline {

// A thin COM layer: the values live in the implementation base, and the accessors here only move
// them in and out. They are noexcept because no C++ exception may cross a COM call; failures have
// to travel as an HRESULT.
class SorvaneReportInteractiveViewer final
    : public ReportViewer<ISorvaneReportInteractiveViewerImpl, ISorvaneReportInteractiveViewer> {
public:
    const DispatchTable& dispatchTable() const override;

    // Only this one interface is reported as giving rich error information; any other id gets
    // S_FALSE, which is an answer and not a failure.
    HRESULT COMCALL InterfaceSupportsErrorInfo(const GUID& id) noexcept override {
        return id == ISorvaneReportInteractiveViewer::iid ? S_OK : S_FALSE;
    }

    // The value is ignored, yet success is returned, so a page that sets the property carries on.
    HRESULT COMCALL put_RenderAsHTML32(VARIANT_BOOL) noexcept override { return S_OK; }

    HRESULT COMCALL get_BooleanSearchControl(IBooleanSearchControl** wizard) noexcept override {
        return Answer(wizard, wizard_);
    }
    // Once the report source has changed, the wizard is not stored, and the caller still gets
    // S_OK. A page that relies on its wizard must set it before that.
    HRESULT COMCALL put_BooleanSearchControl(IBooleanSearchControl* wizard) noexcept override {
        return hasReportSourceChanged() ? S_OK : Store(wizard_, wizard);
    }
    HRESULT COMCALL get_HasBooleanSearchButton(VARIANT_BOOL* value) noexcept override {
        // The getters here do not share one helper: some use AnswerVerbatim, some Answer, some
        // AnswerOrInvalidArg. Compare the helpers before making them alike.
        return AnswerVerbatim(value, hasBooleanSearchButton_);
    }
    HRESULT COMCALL put_HasBooleanSearchButton(VARIANT_BOOL value) noexcept override {
        return Store(hasBooleanSearchButton_, value);
    }
    HRESULT COMCALL get_EnableBooleanSearch(VARIANT_BOOL* value) noexcept override {
        return AnswerVerbatim(value, enableBooleanSearch_);
    }
    HRESULT COMCALL put_EnableBooleanSearch(VARIANT_BOOL value) noexcept override {
        // Goes through the setter and not Store, so the flag must not be written directly here. An
        // exception leaving the setter would end the process, as this method is noexcept.
        setEnableBooleanSearch(value);
        return S_OK;
    }
    HRESULT COMCALL get_PageLogo(BSTR* fileName) noexcept override { return Answer(fileName, pageLogo_); }
    HRESULT COMCALL put_PageLogo(BSTR fileName) noexcept override { return Store(pageLogo_, fileName); }
    HRESULT COMCALL get_PageTitle(BSTR* markup) noexcept override { return Answer(markup, pageTitle_); }
    HRESULT COMCALL put_PageTitle(BSTR markup) noexcept override { return Store(pageTitle_, markup); }
    HRESULT COMCALL get_HasHelpButton(VARIANT_BOOL* value) noexcept override { return Answer(value, hasHelpButton_); }
    HRESULT COMCALL put_HasHelpButton(VARIANT_BOOL value) noexcept override { return Store(hasHelpButton_, value); }
    HRESULT COMCALL get_HasHeaderArea(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, hasHeaderArea_);
    }
    HRESULT COMCALL put_HasHeaderArea(VARIANT_BOOL value) noexcept override { return Store(hasHeaderArea_, value); }
    HRESULT COMCALL get_ResultsExport(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, resultsExport_);
    }
    HRESULT COMCALL put_ResultsExport(VARIANT_BOOL value) noexcept override { return Store(resultsExport_, value); }
    HRESULT COMCALL get_HasPageBottomToolbar(VARIANT_BOOL* value) noexcept override {
        return AnswerOrInvalidArg(value, hasPageBottomToolbar_);
    }
    HRESULT COMCALL put_HasPageBottomToolbar(VARIANT_BOOL value) noexcept override {
        return Store(hasPageBottomToolbar_, value);
    }
};

}  // namespace orvelline
