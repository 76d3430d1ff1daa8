// The search wizard: the user picks fields, builds a formula, and pages through the records that it selects. Its host,
// the interactive viewer, hands it the view state and the commands, and places its markup.
#pragma once

#include <optional>

#include "contracts/BooleanSearchControl.h"
#include "contracts/Grid.h"
#include "contracts/ReportDocument.h"
#include "platform/Events.h"
#include "support/Boundary.h"
#include "support/EventArgumentMap.h"
#include "support/ResourceStrings.h"
#include "support/WideStringBuilder.h"

namespace orvelline {

// The numbers are those of the view state.
enum class WizardPage : int32_t {
    SelectFields = 0,
    Formula = 1,
    Results = 2,
};

// All that the wizard holds, which its copy takes whole.
struct BooleanSearchFields {
    // What PreRender makes for Render.
    struct Prepared {
        ComPtr<IFields> availableFields;
        ComPtr<IFields> unselectedFields;
        // Null unless a search found rows.
        ComPtr<IGridContent> results;
        ComPtr<IToolbar> tabToolbar;
        ComPtr<IToolbar> closeToolbar;
        // The first value of a number field in the formula that is no number.
        String notANumber;
    };

    // Set by the page script.
    ComPtr<IReportDocument> document_;
    int32_t resultPageSize_ = 10;
    VARIANT_BOOL enableSelectFieldsPage_ = VARIANT_TRUE;
    VARIANT_BOOL enableFormulaBuildPage_ = VARIANT_TRUE;
    // These wait for UpdateViewState, so that they win over the view state.
    std::optional<String> pendingFormula_;
    ComPtr<IStrings> pendingFields_;

    // Kept in the view state.
    String formula_;
    ComPtr<IStrings> showFields_;
    WizardPage page_ = WizardPage::SelectFields;
    int32_t batchNumber_ = 0;
    bool isFreeForm_ = false;

    // Set by the host.
    ComPtr<IRenderDevice> device_;
    LCID locale_ = LOCALE_USER_DEFAULT;
    String controlName_;
    String commandPrefix_;
    String commandSuffix_;
    int32_t menuNumber_ = 0;
    bool isResultsExport_ = false;
    bool isFirstPageHit_ = true;

    // The user asked to leave free form. If it is shown all the same, the formula did not fit the table.
    bool isFilterMismatch_ = false;
    Prepared prepared_;
    String initializationScript_;
    String endOfPageScript_;
};

class BooleanSearchControl final
    : public Implements<EventSource, IBooleanSearchControl, ISupportErrorInfo, IBooleanSearchCopy>,
      private BooleanSearchFields {
public:
    const DispatchTable& dispatchTable() const override;
    HRESULT COMCALL InterfaceSupportsErrorInfo(const GUID& id) noexcept override;

    HRESULT COMCALL get_Formula(BSTR* formula) noexcept override;
    HRESULT COMCALL put_Formula(BSTR formula) noexcept override;
    HRESULT COMCALL get_ShowFields(IStrings** names) noexcept override;
    HRESULT COMCALL put_ShowFields(IStrings* names) noexcept override { return Store(pendingFields_, names); }
    HRESULT COMCALL get_EnableFormulaBuildPage(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL put_EnableFormulaBuildPage(VARIANT_BOOL value) noexcept override;
    HRESULT COMCALL get_EnableSelectFieldsPage(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL put_EnableSelectFieldsPage(VARIANT_BOOL value) noexcept override;
    HRESULT COMCALL get_CommandPrefix(BSTR* prefix) noexcept override { return Answer(prefix, commandPrefix_); }
    HRESULT COMCALL put_CommandPrefix(BSTR prefix) noexcept override { return Store(commandPrefix_, prefix); }
    HRESULT COMCALL get_CommandSuffix(BSTR* suffix) noexcept override { return Answer(suffix, commandSuffix_); }
    HRESULT COMCALL put_CommandSuffix(BSTR suffix) noexcept override { return Store(commandSuffix_, suffix); }
    HRESULT COMCALL get_ReportDocument(IDispatch** document) noexcept override;
    HRESULT COMCALL put_ReportDocument(IDispatch* document) noexcept override;
    HRESULT COMCALL get_ResultPageSize(int32_t* rows) noexcept override { return Answer(rows, resultPageSize_); }
    HRESULT COMCALL put_ResultPageSize(int32_t rows) noexcept override { return Store(resultPageSize_, rows); }
    HRESULT COMCALL get_IsResultsExport(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL put_IsResultsExport(VARIANT_BOOL value) noexcept override { return Store(isResultsExport_, value); }
    HRESULT COMCALL get_LocaleID(LCID* locale) noexcept override { return AnswerOrInvalidArg(locale, locale_); }
    HRESULT COMCALL put_LocaleID(LCID locale) noexcept override { return Store(locale_, locale); }
    HRESULT COMCALL get_MenuNumber(int32_t* number) noexcept override;
    HRESULT COMCALL put_MenuNumber(int32_t number) noexcept override { return Store(menuNumber_, number); }
    HRESULT COMCALL get_IsFirstPageHit(VARIANT_BOOL* value) noexcept override;
    HRESULT COMCALL put_IsFirstPageHit(VARIANT_BOOL value) noexcept override { return Store(isFirstPageHit_, value); }
    HRESULT COMCALL get_ControlName(BSTR* name) noexcept override { return Answer(name, controlName_); }
    HRESULT COMCALL put_ControlName(BSTR name) noexcept override { return Store(controlName_, name); }
    HRESULT COMCALL get_EndOfPageScript(BSTR* script) noexcept override { return Answer(script, endOfPageScript_); }
    HRESULT COMCALL put_Device(IRenderDevice* device) noexcept override { return Store(device_, device); }

    HRESULT COMCALL LoadViewState(IPropertyBag* state) noexcept override;
    HRESULT COMCALL HandleSorvaneEvent(BSTR argument) noexcept override;
    HRESULT COMCALL PreRender() noexcept override;
    HRESULT COMCALL SaveViewState(IPropertyBag** state) noexcept override;
    HRESULT COMCALL Render(BSTR* markup) noexcept override;
    HRESULT COMCALL GetHeight(int32_t* pixels) noexcept override;
    HRESULT COMCALL UpdateViewState() noexcept override;
    HRESULT COMCALL OnLeaving() noexcept override;

    HRESULT COMCALL Copy(IBooleanSearchControl** copy) noexcept override;

private:
    // What stands around a command to make a statement of it, in which the command is a string literal.
    struct ScriptLink {
        String prefix;
        String suffix;
    };

    const String& latestFormula() const { return pendingFormula_ ? *pendingFormula_ : formula_; }
    bool hasShowFields() const;
    // The results stand in for a current page that is not enabled.
    WizardPage shownPage() const;
    StringView text(StringId id) const { return LoadResString(locale_, id); }

    // WizardCommands.cpp
    void onToolbarCommand(const EventArgumentMap& arguments);
    void onChangePage(WizardPage page, const EventArgumentMap& arguments);
    void takePostedFormula(const String& formula);
    void setShowFieldsFromString(StringView names);
    void toggleFreeForm(const EventArgumentMap& arguments);
    void navigateToRecord(const EventArgumentMap& arguments);

    // WizardSearch.cpp
    void preparePage();
    void adjustInitPage();
    void readWrittenNumbers();
    IReportDocument& requireDocument() const;
    ComPtr<IFields> reportFields() const;
    std::vector<String> availableFormulaNames() const;
    void buildAllAvailableFields();
    void buildInitializationString();
    ComPtr<IFields> buildShowFieldCollection();
    void buildUnselectedFields();
    void search(IFields& columns);
    void showBatch(IGridContent& grid, IRowset& rows);

    // WizardToolbars.cpp
    void createToolbars();
    ComPtr<IToolbar> createTabToolbar();
    ComPtr<IToolbar> createCloseToolbar() const;
    ComPtr<IToolbar> createSearchResultsToolbar(int32_t firstRow, int32_t endRow, int32_t rowCount) const;
    ComPtr<IToolbar> createAddFieldToFormulaToolbar();
    void makeScriptMenu(IToolbarComboBoxControl& menu, StringView function, StringView caption);

    // WizardMarkup.cpp
    void renderWizard(WideStringBuilder& html);
    void renderToolbarCell(WideStringBuilder& html, IToolbar& toolbar, StringView attributes) const;
    void renderSelectFieldsPage(WideStringBuilder& html) const;
    void renderFormulaBuildPage(WideStringBuilder& html);
    void renderFreeFormPage(WideStringBuilder& html);
    void renderStructuredFormulaPage(WideStringBuilder& html);
    void renderFormulaInputs(WideStringBuilder& html) const;
    void renderResults(WideStringBuilder& html) const;
    void renderResultGrid(WideStringBuilder& html) const;
    void writeExportTableFunction(WideStringBuilder& html) const;
    String freeFormHandler() const;
    ScriptLink scriptLink() const;

    ConnectionPoint& events_ = addConnectionPoint(IBooleanSearchControlEvents::iid);
};

}  // namespace orvelline
