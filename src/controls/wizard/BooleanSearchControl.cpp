// The wizard's properties and its view state.
#include "controls/wizard/BooleanSearchControl.h"

#include "support/Bag.h"
#include "support/ComCall.h"

namespace orvelline {

namespace {

// SaveViewState writes these keys and LoadViewState looks for the same ones. A state saved under
// another spelling loads as if the entry were absent, and the member then keeps the value it had.
constexpr StringView kFormulaKey = u"formula";
constexpr StringView kPageKey = u"PageNumber";
constexpr StringView kBatchKey = u"BatchNumber";
constexpr StringView kFreeFormKey = u"freeform";
constexpr StringView kFieldsKey = u"Fields";

// In pixels, for GetHeight. The default serves Results and also any number outside the
// enumeration, since LoadViewState casts whatever number the state holds.
constexpr int32_t HeightOf(WizardPage page) {
    switch (page) {
        case WizardPage::SelectFields: return 236;
        case WizardPage::Formula: return 200;
        default: return 305;
    }
}

}  // namespace

// The entries carry the numbers 0x191 to 0x1A7 without a gap, and a caller may hold on to a
// number, so a new entry should take a new one rather than shift the others. Copy has no entry
// here.
const DispatchTable& BooleanSearchControl::dispatchTable() const {
    using I = IBooleanSearchControl;
    // A function-local static is built on the first call, once even if threads race for it, and
    // all wizards then share it.
    static const DispatchTable table{
        I::iid,
        {
            Property<&I::get_Formula, &I::put_Formula>(u"Formula", 0x191),
            Property<&I::get_ShowFields, &I::put_ShowFields>(u"ShowFields", 0x192),
            Property<&I::get_EnableFormulaBuildPage, &I::put_EnableFormulaBuildPage>(u"EnableFormulaBuildPage", 0x193),
            Property<&I::get_EnableSelectFieldsPage, &I::put_EnableSelectFieldsPage>(u"EnableSelectFieldsPage", 0x194),
            Property<&I::get_CommandPrefix, &I::put_CommandPrefix>(u"CommandPrefix", 0x195),
            Property<&I::get_CommandSuffix, &I::put_CommandSuffix>(u"CommandSuffix", 0x196),
            Property<&I::get_ReportDocument, &I::put_ReportDocument>(u"ReportDocument", 0x197),
            Property<&I::get_ResultPageSize, &I::put_ResultPageSize>(u"ResultPageSize", 0x198),
            Property<&I::get_IsResultsExport, &I::put_IsResultsExport>(u"IsResultsExport", 0x199),
            Property<&I::get_LocaleID, &I::put_LocaleID>(u"LocaleID", 0x19A),
            Property<&I::get_MenuNumber, &I::put_MenuNumber>(u"MenuNumber", 0x19B),
            Property<&I::get_IsFirstPageHit, &I::put_IsFirstPageHit>(u"IsFirstPageHit", 0x19C),
            Property<&I::get_ControlName, &I::put_ControlName>(u"ControlName", 0x19D),
            Property<&I::get_EndOfPageScript>(u"EndOfPageScript", 0x19E),
            Property<nullptr, &I::put_Device>(u"Device", 0x19F),
            Method<&I::LoadViewState>(u"LoadViewState", 0x1A0),
            Method<&I::HandleSorvaneEvent>(u"HandleSorvaneEvent", 0x1A1),
            Method<&I::PreRender>(u"PreRender", 0x1A2),
            Method<&I::SaveViewState>(u"SaveViewState", 0x1A3),
            Method<&I::Render>(u"Render", 0x1A4),
            Method<&I::GetHeight>(u"GetHeight", 0x1A5),
            Method<&I::UpdateViewState>(u"UpdateViewState", 0x1A6),
            Method<&I::OnLeaving>(u"OnLeaving", 0x1A7),
        }};
    return table;
}

// S_FALSE is a success code too, so a caller must compare with S_OK and not merely test for
// failure.
HRESULT COMCALL BooleanSearchControl::InterfaceSupportsErrorInfo(const GUID& id) noexcept {
    return id == IBooleanSearchControl::iid ? S_OK : S_FALSE;
}

// A formula that was put but not yet taken over by UpdateViewState is already the answer here.
HRESULT COMCALL BooleanSearchControl::get_Formula(BSTR* formula) noexcept { return Answer(formula, latestFormula()); }

// Goes to the pending member and not to formula_, so that a LoadViewState that follows cannot
// overwrite it.
HRESULT COMCALL BooleanSearchControl::put_Formula(BSTR formula) noexcept { return Store(pendingFormula_, formula); }

// Like get_Formula, prefers the list that still waits for UpdateViewState. The answer may be null
// when neither list has been set.
HRESULT COMCALL BooleanSearchControl::get_ShowFields(IStrings** names) noexcept {
    return Answer(names, pendingFields_ ? pendingFields_ : showFields_);
}

HRESULT COMCALL BooleanSearchControl::get_EnableFormulaBuildPage(VARIANT_BOOL* value) noexcept {
    return AnswerVerbatim(value, enableFormulaBuildPage_);
}

// A current page that is switched off gives way at once. With page_ at Formula, the wizard goes to
// SelectFields if that is enabled, else to Results. Switching the page on again does not bring the
// user back to it.
HRESULT COMCALL BooleanSearchControl::put_EnableFormulaBuildPage(VARIANT_BOOL value) noexcept {
    enableFormulaBuildPage_ = value;
    if (!value && page_ == WizardPage::Formula) {
        page_ = enableSelectFieldsPage_ ? WizardPage::SelectFields : WizardPage::Results;
    }
    return S_OK;
}

HRESULT COMCALL BooleanSearchControl::get_EnableSelectFieldsPage(VARIANT_BOOL* value) noexcept {
    return AnswerVerbatim(value, enableSelectFieldsPage_);
}

// The mirror of put_EnableFormulaBuildPage. If both pages are switched off while SelectFields is
// current, this one first, page_ goes to Formula and then to Results, so the order of the two
// calls does not matter.
HRESULT COMCALL BooleanSearchControl::put_EnableSelectFieldsPage(VARIANT_BOOL value) noexcept {
    enableSelectFieldsPage_ = value;
    if (!value && page_ == WizardPage::SelectFields) {
        page_ = enableFormulaBuildPage_ ? WizardPage::Formula : WizardPage::Results;
    }
    return S_OK;
}

HRESULT COMCALL BooleanSearchControl::get_ReportDocument(IDispatch** document) noexcept {
    return Answer(document, document_);
}

// Answers S_OK whatever the query yields. Code that cannot do without the document asks for it
// through requireDocument.
HRESULT COMCALL BooleanSearchControl::put_ReportDocument(IDispatch* document) noexcept {
    document_ = TryQuery<IReportDocument>(document);
    return S_OK;
}

HRESULT COMCALL BooleanSearchControl::get_IsResultsExport(VARIANT_BOOL* value) noexcept {
    return AnswerOrInvalidArg(value, isResultsExport_);
}

HRESULT COMCALL BooleanSearchControl::get_MenuNumber(int32_t* number) noexcept {
    return AnswerOrInvalidArg(number, menuNumber_);
}

HRESULT COMCALL BooleanSearchControl::get_IsFirstPageHit(VARIANT_BOOL* value) noexcept {
    return AnswerOrInvalidArg(value, isFirstPageHit_);
}

HRESULT COMCALL BooleanSearchControl::GetHeight(int32_t* pixels) noexcept { return Answer(pixels, HeightOf(page_)); }

// A null state is no error and changes nothing, not even isFirstPageHit_.
HRESULT COMCALL BooleanSearchControl::LoadViewState(IPropertyBag* state) noexcept {
    if (!state) return S_OK;
    return Boundary(locale_, [&] {
        const Bag bag(state);
        // An absent entry leaves the member alone. SaveViewState omits page 0, batch 0 and a false
        // free-form flag, so these come back only if the members still have their initial values.
        if (bag.contains(kPageKey)) page_ = static_cast<WizardPage>(bag.getLong(kPageKey));
        batchNumber_ = bag.getLong(kBatchKey, batchNumber_);
        if (bag.contains(kFormulaKey)) formula_ = bag.getString(kFormulaKey).str();
        isFreeForm_ = bag.getBool(kFreeFormKey, isFreeForm_);
        if (auto names = bag.getObject<IStrings>(kFieldsKey)) showFields_ = std::move(names);
        // Comes last, so a read that throws leaves the flag as it was, though members read before
        // it have changed.
        isFirstPageHit_ = false;
    });
}

// Call it after LoadViewState, so that what the page script set replaces what the state held. Each
// exchange empties the pending member, so a second call does nothing. An empty pending formula
// still counts as set and clears formula_.
HRESULT COMCALL BooleanSearchControl::UpdateViewState() noexcept {
    if (pendingFormula_) formula_ = *std::exchange(pendingFormula_, std::nullopt);
    if (pendingFields_) showFields_ = std::exchange(pendingFields_, nullptr);
    return S_OK;
}

// Saves the latest formula even if it is still pending, but the list of fields only from
// showFields_.
HRESULT COMCALL BooleanSearchControl::SaveViewState(IPropertyBag** state) noexcept {
    return Answer(state, [&] {
        const Bag bag = Bag::New();
        bag.putStringUnlessEmpty(kFormulaKey, latestFormula());
        // Compares the numbers of the enumeration: 1 and 2 are written, 0 is left out as the
        // initial value.
        if (page_ > WizardPage::SelectFields) bag.putLong(kPageKey, static_cast<int32_t>(page_));
        if (batchNumber_ > 0) bag.putLong(kBatchKey, batchNumber_);
        bag.putBoolUnless(kFreeFormKey, isFreeForm_, false);
        if (showFields_) bag.putObject(kFieldsKey, showFields_);
        return ComPtr(bag.get());
    });
}

// The copy shares the document and what else no request changes. A request changes the lists of fields in place, so
// the copy has lists of its own.
HRESULT COMCALL BooleanSearchControl::Copy(IBooleanSearchControl** copy) noexcept {
    return Answer(copy, [&] {
        const auto made = Make<BooleanSearchControl>();
        // The fields are a private base, which a member function may still cast to. Only that base
        // is assigned: the copy keeps its own reference count and its own connection point, so
        // listeners of this wizard do not hear the copy.
        static_cast<BooleanSearchFields&>(*made) = *this;
        for (ComPtr<IStrings>* names : {&made->showFields_, &made->pendingFields_}) {
            // A null list stays null. Without the clone, setShowFieldsFromString on one wizard
            // would empty the list of the other.
            if (*names) *names = Get(*names, &IStrings::Clone, true);
        }
        return ComPtr<IBooleanSearchControl>(made.get());
    });
}

// Drops what belongs to a single request and keeps the formula, the fields, the page, the batch
// and the document. The markup of Render depends on prepared_, so PreRender has to run again
// before it.
HRESULT COMCALL BooleanSearchControl::OnLeaving() noexcept {
    commandPrefix_.clear();
    commandSuffix_.clear();
    prepared_ = {};
    // Otherwise the next free-form page would report a mismatch that the user did not cause.
    isFilterMismatch_ = false;
    isResultsExport_ = false;
    return S_OK;
}

// A missing list and an empty one count alike.
bool BooleanSearchControl::hasShowFields() const { return showFields_ && Get(showFields_, &IStrings::get_Count) > 0; }

// Leaves page_ as it is, so enabling the page later shows it again. Results has no switch of its
// own, and a page number outside the enumeration ends up there as well.
WizardPage BooleanSearchControl::shownPage() const {
    const bool isEnabled = (page_ == WizardPage::SelectFields && enableSelectFieldsPage_) ||
                           (page_ == WizardPage::Formula && enableFormulaBuildPage_);
    return isEnabled ? page_ : WizardPage::Results;
}

}  // namespace orvelline
