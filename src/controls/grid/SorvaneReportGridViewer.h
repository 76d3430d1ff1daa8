// The grid viewer as a class that pages create: a report's records in a table, a batch at a time.
#pragma once

#include "contracts/GridViewer.h"
#include "controls/framework/Control.h"
#include "controls/grid/ISorvaneReportGridViewerImpl.h"

namespace orvelline {

// Most accessors read or write the fields of ReportGridViewerFields directly, so a value put by
// the page counts from the next step that reads it. The flat view is the exception, as it is
// queued.
class SorvaneReportGridViewer final : public Control<ISorvaneReportGridViewerImpl, ISorvaneReportGridViewer> {
public:
    const DispatchTable& dispatchTable() const override;
    HRESULT COMCALL InterfaceSupportsErrorInfo(const GUID& id) noexcept override {
        // COM clients ask this before they trust the error object after a failed call; only this
        // interface's own methods answer yes.
        return id == ISorvaneReportGridViewer::iid ? S_OK : S_FALSE;
    }

    HRESULT COMCALL get_ReportDocument(IDispatch** document) noexcept override {
        return Answer(document, [&] { return Query<IDispatch>(document_); });
    }
    HRESULT COMCALL put_ReportDocument(IDispatch* document) noexcept override {
        // An object that is no report document leaves the field null without an error here;
        // initReportAgent raises one when it finds no document. endRequest clears the field, so
        // the document has to be put anew for each request.
        document_ = TryQuery<IReportDocument>(document);
        return S_OK;
    }
    HRESULT COMCALL get_GridToTreeRatio(double* ratio) noexcept override { return Answer(ratio, gridToTreeRatio_); }
    HRESULT COMCALL put_GridToTreeRatio(double ratio) noexcept override {
        // Zero, negative numbers and NaN are passed over and the old ratio stays. This keeps ratio
        // + 1 above 1 where the widths are divided. Infinity is let through and renderGrid allows
        // for it.
        return ratio > 0 ? Store(gridToTreeRatio_, ratio) : S_OK;
    }
    HRESULT COMCALL get_ColumnFormats(IColumnFormats** formats) noexcept override {
        // Once the rows have been fetched, these are only the formats that chose the columns, or
        // null if the grouping chose them, and not necessarily what the page put.
        return Answer(formats, columnFormats_);
    }
    HRESULT COMCALL put_ColumnFormats(IDispatch* formats) noexcept override {
        columnFormats_ = TryQuery<IColumnFormats>(formats);
        // Null clears the formats and succeeds. An object of another kind is refused, but the
        // earlier formats are gone by then.
        return formats && !columnFormats_ ? E_NOINTERFACE : S_OK;
    }
    HRESULT COMCALL get_PageSize(int32_t* rows) noexcept override { return Answer(rows, pageSize_); }
    // Zero and negative sizes are stored too and mean no paging: batchSize then takes all rows as
    // one batch. endRequest sets the size to 10, so a value put here lasts for one request.
    HRESULT COMCALL put_PageSize(int32_t rows) noexcept override { return Store(pageSize_, rows); }

    HRESULT COMCALL get_HasGotoRecordButton(VARIANT_BOOL* value) noexcept override {
        return Answer(value, hasGotoRecordButton_);
    }
    HRESULT COMCALL put_HasGotoRecordButton(VARIANT_BOOL value) noexcept override {
        return Store(hasGotoRecordButton_, value);
    }
    HRESULT COMCALL get_HasToggleGroupTreeButton(VARIANT_BOOL* value) noexcept override {
        return Answer(value, hasToggleGroupTreeButton_);
    }
    // This alone does not bring the button up: addViewButtons also wants isDisplayGroupTree_ and a
    // device that is not small.
    HRESULT COMCALL put_HasToggleGroupTreeButton(VARIANT_BOOL value) noexcept override {
        return Store(hasToggleGroupTreeButton_, value);
    }
    HRESULT COMCALL get_HasToggleViewButton(VARIANT_BOOL* value) noexcept override {
        return Answer(value, hasToggleViewButton_);
    }
    HRESULT COMCALL put_HasToggleViewButton(VARIANT_BOOL value) noexcept override {
        return Store(hasToggleViewButton_, value);
    }
    HRESULT COMCALL get_IsBestFitGrid(VARIANT_BOOL* value) noexcept override { return Answer(value, isBestFitGrid_); }
    HRESULT COMCALL put_IsBestFitGrid(VARIANT_BOOL value) noexcept override { return Store(isBestFitGrid_, value); }
    HRESULT COMCALL get_IsDisplayGroupTree(VARIANT_BOOL* value) noexcept override {
        return Answer(value, isDisplayGroupTree_);
    }
    // Turning this off removes the tree and, with it, the toggle button and the button for going
    // up a level. endRequest turns it on again.
    HRESULT COMCALL put_IsDisplayGroupTree(VARIANT_BOOL value) noexcept override {
        return Store(isDisplayGroupTree_, value);
    }
    HRESULT COMCALL get_IsDisplayBottomToolbar(VARIANT_BOOL* value) noexcept override {
        return Answer(value, isDisplayBottomToolbar_);
    }
    HRESULT COMCALL put_IsDisplayBottomToolbar(VARIANT_BOOL value) noexcept override {
        return Store(isDisplayBottomToolbar_, value);
    }
    HRESULT COMCALL get_IsDisplayTopToolbar(VARIANT_BOOL* value) noexcept override {
        return Answer(value, isDisplayTopToolbar_);
    }
    HRESULT COMCALL put_IsDisplayTopToolbar(VARIANT_BOOL value) noexcept override {
        return Store(isDisplayTopToolbar_, value);
    }
    HRESULT COMCALL get_IsFlatView(VARIANT_BOOL* value) noexcept override {
        // Reads the queue first, so a page gets back what it has just put, even before
        // updateViewState has applied it.
        return Answer(value, [&] { return queuedFlatView(); });
    }
    HRESULT COMCALL put_IsFlatView(VARIANT_BOOL value) noexcept override {
        // Only queued: isFlatView_ keeps its value until updateViewState takes this one over.
        // Anything other than VARIANT_FALSE counts as true.
        return guard([&] { queueFlatView(value != VARIANT_FALSE); });
    }
};

}  // namespace orvelline
