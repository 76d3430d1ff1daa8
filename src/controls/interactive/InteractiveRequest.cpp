// The interactive viewer's part in the request cycle, through which it leads the wizard too.
#include "contracts/ControlClasses.h"
#include "contracts/ReportDocument.h"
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
    if (!state) return;
    if (hasReportSourceChanged()) {
        if (wizard_) turnWizardToShownReport();
    } else if (hadDocument && !pageAgent_.isReportGivenAsObject()) {
        // Another page's state has put a report in the document's place, so the formulas would not reach the wizard's
        // rows.
        wizard_ = nullptr;
    }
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
    // This request followed a link into another report, and the wizard has read its state and the command in the
    // page's own report. It closes ahead of the toolbars, so that no button offers it, and the next request turns it
    // to the report on show.
    if (hasReportSourceChanged() && !wizardSearchesShownReport_) closeWizard();
    ISorvaneReportViewerImpl::preRender();
    if (!canRenderAsInteractiveViewer()) return;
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

// After a link into another report the page still hands over the wizard of its own report, which would search that.
// It gets a document of the report on show instead, before it reads its state.
void ISorvaneReportInteractiveViewerImpl::turnWizardToShownReport() {
    NameFailure(u"turnWizardToShownReport failed", [&] {
        const Bstr uri = pageAgent_.getReportUri();
        if (uri.empty()) return closeWizard();
        // The report of another factory may be no document of ours: then there is no wizard to search it.
        const auto document = Create(coclass::ReportDocument);
        if (const HRESULT opened = TryCall(document, &IReportDocument::Open, uri); Failed(opened)) {
            if (IsBreakdown(opened)) CheckHR(opened);
            TakeErrorInfo();
            return closeWizard();
        }
        Call(wizard_, &Wizard::put_ReportDocument, document);
        pageAgent_.makeSourceThrough(document);
        wizardSearchesShownReport_ = true;
    });
}

void ISorvaneReportInteractiveViewerImpl::closeWizard() {
    wizard_ = nullptr;
    isWizardShown_ = false;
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
    resultsExport_ = showsCredits_ = wizardUsesEventLinks_ = wizardSearchesShownReport_ = false;
    viewStack_.clear();
    topToolbar_ = bottomToolbar_ = wizardButtonToolbar_ = nullptr;
    nextMenuNumber_ = 0;
}

// The other request drives a copy of the wizard, so that this one's search and its prepared results stay as they are.
void ISorvaneReportInteractiveViewerImpl::setAsideRequest(SetAside& aside) {
    ISorvaneReportViewerImpl::setAsideRequest(aside);
    aside.keep(static_cast<InteractiveViewerFields&>(*this));
    if (wizard_) aside.replace(wizard_, Get(Query<IBooleanSearchCopy>(wizard_), &IBooleanSearchCopy::Copy));
}

bool ISorvaneReportInteractiveViewerImpl::canRenderAsInteractiveViewer() const {
    if (!findDevice() || isPromptPending()) return false;
    // A phone gets the page viewer's lines: the frame and the wizard need style and script. The record's text is the
    // one that pages have always been given, spelling and all.
    return NameFailure(u"canRenderAsInteractiveViwer failed",
                       [&] { return SupportsAbsoluteLayout(device()) && !isPhone(); });
}

const DeviceAdaptor& ISorvaneReportInteractiveViewerImpl::requireAdaptor() const {
    if (!getDeviceAdaptor()) Raise(E_FAIL);
    return *getDeviceAdaptor();
}

}  // namespace orvelline
