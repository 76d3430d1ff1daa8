// What the wizard does when the user clicks: a tab, a batch, the free-form switch or a result.
#include "controls/wizard/BooleanSearchControl.h"
#include "support/ComCall.h"
#include "support/StringTokenizer.h"

namespace orvelline {

// An argument without any pair is refused with E_INVALIDARG, while one that names an unknown
// action succeeds and changes nothing.
HRESULT COMCALL BooleanSearchControl::HandleSorvaneEvent(BSTR argument) noexcept {
    return Boundary(locale_, [&] {
        const EventArgumentMap arguments = ParseQueryString(BstrView(argument));
        if (arguments.empty()) return E_INVALIDARG;

        const String& action = arguments.getValue(u"action");
        // Tested first, so a toolbar command wins over an action posted along with it.
        if (arguments.contains(u"tb")) {
            onToolbarCommand(arguments);
        } else if (action == u"bs" && arguments.contains(u"recordno")) {
            navigateToRecord(arguments);
        } else if (action == u"freeform") {
            toggleFreeForm(arguments);
        }
        return S_OK;
    });
}

void BooleanSearchControl::onToolbarCommand(const EventArgumentMap& arguments) {
    const String& command = arguments.getValue(u"tb");
    // The tab's page becomes current even if it is disabled; shownPage then puts the results in
    // its place. A command not listed here is ignored.
    if (command == u"fieldspick") {
        onChangePage(WizardPage::SelectFields, arguments);
    } else if (command == u"formulabuild") {
        onChangePage(WizardPage::Formula, arguments);
    } else if (command == u"results") {
        onChangePage(WizardPage::Results, arguments);
    } else if (command == u"navresults" && arguments.contains(u"text")) {
        // The search brings it into range, once the rows are counted.
        batchNumber_ = ParseLong(arguments.getValue(u"text"));
    }
}

// A tab also posts what the page that is left holds.
void BooleanSearchControl::onChangePage(WizardPage page, const EventArgumentMap& arguments) {
    NameFailure(u"onChangePage failed", [&] {
        // Set before the posted text is read, so a tab without text still changes the page.
        page_ = page;
        if (!arguments.contains(u"text")) return;
        const String& type = arguments.getValue(u"type");
        // The two kinds treat an empty text differently: for the fields it discards the previous
        // choice, for the formula it leaves the old one in force.
        if (type == u"fields") setShowFieldsFromString(arguments.getValue(u"text"));
        if (type == u"formula") takePostedFormula(arguments.getValue(u"text"));
    });
}

void BooleanSearchControl::takePostedFormula(const String& formula) {
    // An unchanged formula keeps the batch: on batch 3, posting the same text stays on batch 3,
    // while a new text starts again at 0.
    if (formula.empty() || formula == latestFormula()) return;
    // Sets formula_ only; a formula that is still pending replaces it at UpdateViewState.
    formula_ = formula;
    batchNumber_ = 0;
}

void BooleanSearchControl::setShowFieldsFromString(StringView names) {
    if (!showFields_) showFields_ = Create(coclass::Strings);
    // Empties and refills the same list object, so whoever shares it sees the change. That is why
    // Copy clones the lists.
    Call(showFields_, &IStrings::RemoveAll);
    for (const String& name : SplitTokens(names, u"*$*")) Call(showFields_, &IStrings::Add, name);
}

void BooleanSearchControl::toggleFreeForm(const EventArgumentMap& arguments) {
    // Must precede the flip: only a change from free form to the table asks for a formula that
    // fits the table.
    if (isFreeForm_) isFilterMismatch_ = true;
    isFreeForm_ = !isFreeForm_;
    takePostedFormula(arguments.getValue(u"formula"));
}

// Finds the clicked record again in the document and tells the host where it is; the wizard's own
// page and batch stay as they are.
void BooleanSearchControl::navigateToRecord(const EventArgumentMap& arguments) {
    const String& postedPath = arguments.getValue(u"grppath");
    const auto postedGroup = Create(coclass::GroupPath);
    Call(postedGroup, &IGroupPath::putText, postedPath);

    const auto locator = Get(requireDocument(), &IReportDocument::getRecordLocator);
    if (!locator) Raise(E_FAIL);
    const auto record = Get(locator, &IRecordLocator::locateRecord, Create(coclass::GroupPath),
                            ParseLong(arguments.getValue(u"recordno")), postedGroup, formula_);
    // A record that is no longer found ends the command quietly, without an event. A missing
    // locator or group path is a failure instead.
    if (!record) return;

    const int32_t page = Get(record, &ILocatedRecord::getPageNumber);
    const int32_t section = Get(record, &ILocatedRecord::getSectionNumber);
    const auto group = Get(record, &ILocatedRecord::getGroupPath);
    if (!group) Raise(E_FAIL);
    // The posted name belongs to the posted path, and the record may have moved since.
    const String groupName = Get(group, &IGroupPath::getText) == postedPath ? arguments.getValue(u"grpname") : String();
    // Fired last, when every lookup has succeeded, so listeners never get half a position.
    events_.fire(kOnSearchNavigateTo, {page, section, group, UrlDecode(arguments.getValue(u"fldvalue")), groupName});
}

}  // namespace orvelline
