// The interactive viewer's part in the request cycle, through which it leads the wizard too.
#include "controls/device/SorvaneReportDeviceInfo.h"
#include "controls/interactive/ISorvaneReportInteractiveViewerImpl.h"
#include "support/ComCall.h"

namespace orvelline {

namespace {

using Wizard = IBooleanSearchControl;

constexpr StringView kWizardShownKey = u"ShowBooleanSearch";
constexpr StringView kWizardStateKey = u"BooleanSearch";

}  // namespace

void ISorvaneReportInteractiveViewerImpl::initReportAgent() {
    ISorvaneReportViewerImpl::initReportAgent();
    if (pageTitle_.empty()) pageTitle_ = text(StringId::DefaultPageTitle);
}

void ISorvaneReportInteractiveViewerImpl::loadViewState(const Bag& state) {
    const bool hadDocument = pageAgent_.isReportGivenAsObject();
    ISorvaneReportViewerImpl::loadViewState(state);
    // Another page's state has put a report in the document's place, so the formulas would not reach the wizard's rows.
    if (hadDocument && !pageAgent_.isReportGivenAsObject()) wizard_ = nullptr;
    if (!state) return;
    isWizardShown_ = state.getBool(kWizardShownKey, isWizardShown_);
    if (canUseWizard()) {
        if (const Bag wizardState = state.getBag(kWizardStateKey)) {
            Call(wizard_, &Wizard::LoadViewState, wizardState.get());
        }
    }
    setFirstPageHit(false);
}

void ISorvaneReportInteractiveViewerImpl::setFirstPageHit(bool isFirst) {
    isFirstPageHit_ = isFirst;
    if (wizard_) NameFailure(u"setFirstPageHit failed", [&] { Call(wizard_, &Wizard::put_IsFirstPageHit, isFirst); });
}

void ISorvaneReportInteractiveViewerImpl::updateViewState() {
    NameFailure(u"updateViewState failed", [&] {
        ISorvaneReportViewerImpl::updateViewState();
        if (wizard_) Call(wizard_, &Wizard::UpdateViewState);
    });
}

void ISorvaneReportInteractiveViewerImpl::preRender() {
    if (isFirstPageHit_) adjustBooleanSearchShowing();
    ISorvaneReportViewerImpl::preRender();
    if (!canRenderAsInteractiveViwer()) return;
    // The wizard searches the page's own report, which is no longer the one on show.
    if (hasReportSourceChanged()) wizard_ = nullptr;
    if (showsCredits_) return;
    options_.isBestFitPage = VARIANT_FALSE;
    if (showsWizard()) prepareWizard();
}

// A wizard in which the page script has begun a search opens at once.
void ISorvaneReportInteractiveViewerImpl::adjustBooleanSearchShowing() {
    if (!wizard_) return;
    NameFailure(u"adjustBooleanSearchShowing failed", [&] {
        if (!Get(wizard_, &Wizard::get_Formula).empty()) {
            isWizardShown_ = true;
        } else if (const auto fields = Get(wizard_, &Wizard::get_ShowFields)) {
            if (Get(fields, &IStrings::get_Count) > 0) isWizardShown_ = true;
        }
    });
}

// A document that is also the viewer's source reads with the logons, parameters and formulas that the source was last
// asked with. What the source refuses, the document refuses too, so the failure is of no use here.
void ISorvaneReportInteractiveViewerImpl::informWizardDocument() {
    try {
        pageAgent_.confirmAccess();
    } catch (const _com_error&) {
        TakeErrorInfo();
    }
}

void ISorvaneReportInteractiveViewerImpl::prepareWizard() {
    informWizardDocument();
    Call(wizard_, &Wizard::put_Device, findDevice());
    Call(wizard_, &Wizard::put_LocaleID, lcid_);
    Call(wizard_, &Wizard::put_ControlName, name_);
    if (resultsExport_) Call(wizard_, &Wizard::put_IsResultsExport, true);
    if (Get(wizard_, &Wizard::get_CommandPrefix).empty()) giveWizardEventLinks();
    Call(wizard_, &Wizard::put_MenuNumber, nextMenuNumber_);
    // A formula that the report refuses must not cost the user the page on which to mend it.
    if (Failed(wizard_->PreRender())) TakeErrorInfo();
    nextMenuNumber_ = Get(wizard_, &Wizard::get_MenuNumber);
}

void ISorvaneReportInteractiveViewerImpl::giveWizardEventLinks() {
    Call(wizard_, &Wizard::put_CommandPrefix, requireAdaptor().getEventLinkPrefix());
    Call(wizard_, &Wizard::put_CommandSuffix, requireAdaptor().getEventLinkSuffix());
    wizardUsesEventLinks_ = true;
}

Bag ISorvaneReportInteractiveViewerImpl::saveViewState() {
    Bag state = ISorvaneReportViewerImpl::saveViewState();
    state.putBoolUnless(kWizardShownKey, isWizardShown_, false);
    if (canUseWizard()) {
        if (const Bag wizardState = Get(wizard_, &Wizard::SaveViewState)) state.putBag(kWizardStateKey, wizardState);
    }
    return state;
}

void ISorvaneReportInteractiveViewerImpl::endRequest() {
    // Ahead of the framework, which asks whose form it is.
    restorePageFlags();
    ISorvaneReportViewerImpl::endRequest();
    if (wizard_) Call(wizard_, &Wizard::OnLeaving);
}

// A wizard that outlives a failed export would go on exporting.
void ISorvaneReportInteractiveViewerImpl::abandonRequest() {
    ISorvaneReportViewerImpl::abandonRequest();
    if (wizard_) TryCall(wizard_, &Wizard::OnLeaving);
}

void ISorvaneReportInteractiveViewerImpl::clearRequestFlags() {
    ISorvaneReportViewerImpl::clearRequestFlags();
    restorePageFlags();
    resultsExport_ = showsCredits_ = wizardUsesEventLinks_ = false;
    viewStack_.clear();
    topToolbar_ = bottomToolbar_ = wizardButtonToolbar_ = nullptr;
    nextMenuNumber_ = 0;
}

bool ISorvaneReportInteractiveViewerImpl::canRenderAsInteractiveViwer() const {
    if (!findDevice() || isPromptPending()) return false;
    return NameFailure(u"canRenderAsInteractiveViwer failed", [&] { return SupportsAbsoluteLayout(device()); });
}

const DeviceAdaptor& ISorvaneReportInteractiveViewerImpl::requireAdaptor() const {
    if (!getDeviceAdaptor()) Raise(E_FAIL);
    return *getDeviceAdaptor();
}

}  // namespace orvelline
