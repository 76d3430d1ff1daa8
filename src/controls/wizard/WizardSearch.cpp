// What the wizard fetches from the report document for the page that it is about to show.
#include <algorithm>

#include "controls/wizard/BooleanSearchControl.h"
#include "controls/wizard/FormulaRows.h"
#include "support/ComCall.h"
#include "support/Items.h"
#include "support/Saturate.h"

namespace orvelline {

namespace {

constexpr StringView kResultsClass = u"srsearchresults";

}  // namespace

HRESULT COMCALL BooleanSearchControl::PreRender() noexcept {
    return Boundary(locale_, [&] {
        try {
            preparePage();
        } catch (const _com_error&) {
            // The host shows the wizard all the same, and the user needs the tabs to correct a bad formula.
            createToolbars();
            throw;
        }
        createToolbars();
    });
}

void BooleanSearchControl::preparePage() {
    prepared_ = {};
    if (isFirstPageHit_) adjustInitPage();
    if (document_) readWrittenNumbers();

    if (shownPage() == WizardPage::Formula) {
        buildAllAvailableFields();
        buildInitializationString();
        return;
    }
    const ComPtr<IFields> columns = buildShowFieldCollection();
    if (shownPage() == WizardPage::SelectFields) {
        buildUnselectedFields();
    } else if (!formula_.empty() && Get(columns, &IFields::get_Count) > 0) {
        search(*columns);
    }
}

// A search that the page script has set up in full opens at its results.
void BooleanSearchControl::adjustInitPage() {
    NameFailure(u"adjustInitPage failed", [&] {
        if (!formula_.empty() && hasShowFields()) page_ = WizardPage::Results;
    });
}

// The table posts a number as the visitor typed it, as a text when it holds a comma or a space.
void BooleanSearchControl::readWrittenNumbers() {
    const ComPtr<IFields> fields = reportFields();
    if (!fields || formula_.empty()) return;
    std::vector<String> names;
    std::vector<bool> isNumber;
    for (const auto& field : Items(*fields)) {
        names.push_back(Get(field, &IField::getFormulaName).str());
        const ValueType type = Get(field, &IField::getValueType);
        isNumber.push_back(type == ValueType::Number || type == ValueType::Currency);
    }
    WrittenNumbers read = ReadWrittenNumbers(formula_, names, isNumber, locale_);
    formula_ = std::move(read.formula);
    prepared_.notANumber = std::move(read.notANumber);
}

IReportDocument& BooleanSearchControl::requireDocument() const {
    if (!document_) Raise(E_FAIL);
    return *document_;
}

ComPtr<IFields> BooleanSearchControl::reportFields() const {
    const auto source = Get(requireDocument(), &IReportDocument::getDataSource);
    const auto definition = source ? Get(source, &IDataSource::getDataDefinition) : nullptr;
    return definition ? Get(definition, &IDataDefinition::getResultFields) : nullptr;
}

std::vector<String> BooleanSearchControl::availableFormulaNames() const {
    std::vector<String> names;
    if (!prepared_.availableFields) return names;
    for (const auto& field : Items(*prepared_.availableFields)) {
        names.push_back(Get(field, &IField::getFormulaName).str());
    }
    return names;
}

void BooleanSearchControl::buildAllAvailableFields() {
    if (document_) NameFailure(u"buildAllAvailableFields failed", [&] { prepared_.availableFields = reportFields(); });
}

void BooleanSearchControl::buildInitializationString() {
    NameFailure(u"buildInitializationString failed", [&] {
        initializationScript_ = isFreeForm_ ? String() : FormulaRowsScript(formula_, availableFormulaNames());
        isFreeForm_ = initializationScript_.empty();
    });
}

// Gives the columns of a search, and drops from ShowFields the names that the report does not have.
ComPtr<IFields> BooleanSearchControl::buildShowFieldCollection() {
    const ComPtr<IFields> fields = reportFields();
    auto columns = Create(coclass::Fields);
    if (!fields || !showFields_) return columns;

    const LCID locale = Get(document_, &IReportDocument::getLocale);
    int32_t kept = 0;
    for (const Bstr& name : Items(*showFields_)) {
        const int32_t index = Get(fields, &IFields::Find, name, FieldNameKind::DisplayName, locale);
        if (index < 0) {
            Call(showFields_, &IStrings::Remove, kept);
        } else {
            Call(columns, &IFields::Add, Get(fields, &IFields::get_Item, index));
            ++kept;
        }
    }
    if (kept > 0) {
        const auto link = Create(coclass::SpecialField);
        Call(link, &ISpecialField::putKind, SpecialFieldKind::RecordLink);
        Call(columns, &IFields::Add, link);
    }
    return columns;
}

void BooleanSearchControl::buildUnselectedFields() {
    const ComPtr<IFields> fields = reportFields();
    if (!fields || !hasShowFields()) {
        prepared_.unselectedFields = fields;
        return;
    }
    prepared_.unselectedFields = Create(coclass::Fields);
    const LCID locale = Get(document_, &IReportDocument::getLocale);
    for (const auto& field : Items(*fields)) {
        if (Get(showFields_, &IStrings::FindIndexOf, Get(field, &IField::getDisplayName, locale)) < 0) {
            Call(prepared_.unselectedFields, &IFields::Add, field);
        }
    }
}

void BooleanSearchControl::search(IFields& columns) {
    const auto controller = Get(document_, &IReportDocument::getDataController);
    if (!controller) return;
    const auto metaData = Create(coclass::RowsetMetaData);
    Call(metaData, &IRowsetMetaData::putFields, &columns);
    const auto filter = Create(coclass::Filter);
    Call(filter, &IFilter::putFormula, formula_);

    const auto rows =
        Get(controller, &IDataController::search, Create(coclass::GroupPath), metaData, filter, kAllRows, 0);
    if (!rows) return;
    TryCall(rows, &IRowset::moveFirst);
    if (Get(rows, &IRowset::getIsAtEnd)) return;

    const auto grid = Create(coclass::SRGridContent);
    Call(grid, &IGridContent::putColumnCaptions, showFields_);
    Call(grid, &IGridContent::putCaptionStyleClass, kResultsClass);
    Call(grid, &IGridContent::putRowset, rows);
    Call(grid, &IGridContent::putCellStyleClass, kResultsClass);
    if (isResultsExport_) {
        Call(grid, &IGridContent::putPageSize, kAllRows);
        Call(grid, &IGridContent::putStartRow, 0);
    } else {
        showBatch(*grid, *rows);
    }
    prepared_.results = grid;
}

void BooleanSearchControl::showBatch(IGridContent& grid, IRowset& rows) {
    Call(rows, &IRowset::moveLast);
    const int32_t lastRow = std::max(TryGet(rows, &IRowset::getRecordNumber).value_or(0), 0);
    const int32_t rowCount = Saturate(int64_t{lastRow} + 1);
    const int32_t batchSize = resultPageSize_ > 0 ? resultPageSize_ : rowCount;

    batchNumber_ = std::clamp(batchNumber_, 0, (rowCount - 1) / batchSize);
    const int32_t firstRow = batchNumber_ * batchSize;
    const int32_t endRow = firstRow + std::min(batchSize, rowCount - firstRow);
    Call(grid, &IGridContent::putPageSize, resultPageSize_);
    Call(grid, &IGridContent::putStartRow, firstRow);
    Call(grid, &IGridContent::putBottomToolbar, createSearchResultsToolbar(firstRow, endRow, rowCount));
}

}  // namespace orvelline
