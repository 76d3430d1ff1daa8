// A batch of rows as a table, for the grid viewer and for the search wizard's results.
#pragma once

#include "contracts/ColumnFormat.h"
#include "contracts/DataDefinition.h"
#include "contracts/Renderers.h"
#include "contracts/Rowset.h"
#include "contracts/Strings.h"
#include "contracts/Toolbar.h"

namespace orvelline {

/// Any of its objects may be null.
struct IGridContent : Interface<"B6A545F8-E6B1-4EE3-879B-AB93C943B99C"_guid> {
    /// The number of rows in a batch; 0 or less shows all.
    virtual HRESULT COMCALL getPageSize(int32_t* rows) noexcept = 0;
    virtual HRESULT COMCALL putPageSize(int32_t rows) noexcept = 0;
    virtual HRESULT COMCALL getRowset(IRowset** rows) noexcept = 0;
    virtual HRESULT COMCALL putRowset(IRowset* rows) noexcept = 0;
    /// Set in a grouped view, where a row that stands for a group links to it.
    virtual HRESULT COMCALL getGrouping(IGroups** groups) noexcept = 0;
    virtual HRESULT COMCALL putGrouping(IGroups* groups) noexcept = 0;
    /// Counts from 0. The renderer moves the row set there itself.
    virtual HRESULT COMCALL getStartRow(int32_t* row) noexcept = 0;
    virtual HRESULT COMCALL putStartRow(int32_t row) noexcept = 0;
    virtual HRESULT COMCALL getCellStyleClass(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putCellStyleClass(BSTR name) noexcept = 0;
    /// Raw texts, which the renderer escapes.
    virtual HRESULT COMCALL getColumnCaptions(IStrings** captions) noexcept = 0;
    virtual HRESULT COMCALL putColumnCaptions(IStrings* captions) noexcept = 0;
    virtual HRESULT COMCALL getCaptionStyleClass(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putCaptionStyleClass(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL getTableStyleClass(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putTableStyleClass(BSTR name) noexcept = 0;
    /// Format i applies to column i.
    virtual HRESULT COMCALL getColumnFormats(IColumnFormats** formats) noexcept = 0;
    virtual HRESULT COMCALL putColumnFormats(IColumnFormats* formats) noexcept = 0;
    virtual HRESULT COMCALL getTopToolbar(IToolbar** toolbar) noexcept = 0;
    virtual HRESULT COMCALL putTopToolbar(IToolbar* toolbar) noexcept = 0;
    virtual HRESULT COMCALL getBottomToolbar(IToolbar** toolbar) noexcept = 0;
    virtual HRESULT COMCALL putBottomToolbar(IToolbar* toolbar) noexcept = 0;
};

/// Renders an IGridContent, its toolbars included.
struct IGridRenderer : Interface<"DDE597F3-F1DC-46F7-97FE-0038C82B7D71"_guid, IReportRenderer> {};

namespace coclass {
inline constexpr Coclass<IGridContent> SRGridContent{"40300985-D839-4B06-B644-878FBA5136BD"_guid, u"SRGridContent"};
inline constexpr Coclass<IGridRenderer> SRGridRenderer{"E8804440-B567-4326-BCDD-3691493C27D4"_guid, u"SRGridRenderer"};
}  // namespace coclass

}  // namespace orvelline
