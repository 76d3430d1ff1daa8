// Rows of a report's data, for the search wizard and the grid.
#pragma once

#include "contracts/Field.h"
#include "contracts/GroupPath.h"

namespace orvelline {

/// The columns of a row set.
struct IRowsetMetaData : Interface<"FD51A74E-3F89-11D3-A682-000000000000"_guid> {
    virtual HRESULT COMCALL getFields(IFields** fields) noexcept = 0;
    virtual HRESULT COMCALL putFields(IFields* fields) noexcept = 0;
};

struct IFilter : Interface<"573EC6B5-9E38-48D8-A9B9-C088B158024E"_guid> {
    virtual HRESULT COMCALL getFormula(BSTR* formula) noexcept = 0;
    virtual HRESULT COMCALL putFormula(BSTR formula) noexcept = 0;
};

/// A cursor over rows, numbered from 0. It is a view and copies none, so it is cheap to ask for. It starts on the first
/// row, and whoever shares it must not rely on where it stands.
struct IRowset : Interface<"83F164D6-AC0E-11D3-9181-00902741EE7C"_guid> {
    virtual HRESULT COMCALL moveFirst() noexcept = 0;
    /// Succeeds on an empty set too, whose record number is then -1.
    virtual HRESULT COMCALL moveLast() noexcept = 0;
    /// Exactly S_OK when the row exists; otherwise S_FALSE, and the cursor is at the end.
    virtual HRESULT COMCALL moveTo(int32_t record) noexcept = 0;
    /// Whether there is no row under the cursor.
    virtual HRESULT COMCALL getIsAtEnd(VARIANT_BOOL* atEnd) noexcept = 0;
    /// Whether the rows can be counted by moving to the last.
    virtual HRESULT COMCALL getIsEndKnown(VARIANT_BOOL* known) noexcept = 0;
    virtual HRESULT COMCALL getRecordNumber(int32_t* record) noexcept = 0;
    /// Its last entry is the number of the first row of the group that was asked for.
    virtual HRESULT COMCALL getPositionList(INumberList** positions) noexcept = 0;

    // What the grid's renderer reads of the row under the cursor.

    /// A VT_BSTR, VT_R8, VT_BOOL or VT_DATE; VT_NULL for no value.
    virtual HRESULT COMCALL getValue(int32_t column, VARIANT* value) noexcept = 0;
    /// The value as the report shows it, in plain text. That of a record link is a text to highlight in its record.
    virtual HRESULT COMCALL getDisplayText(int32_t column, LCID locale, BSTR* text) noexcept = 0;
    /// The group that the row stands for, or the innermost group of its record; the path is empty when there is none.
    virtual HRESULT COMCALL getGroup(ITotallerNodeID** group) noexcept = 0;
    /// The record's number in the report that was searched, not among those found; -1 for a row that stands for a
    /// group.
    virtual HRESULT COMCALL getSourceRecordNumber(int32_t* record) noexcept = 0;
};

/// Asked of a row set.
struct IRowsetColumns : Interface<"AC39A23C-A8A5-11D5-9E7F-00902741EE80"_guid> {
    virtual HRESULT COMCALL getMetaData(IRowsetMetaData** columns) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IRowsetMetaData> RowsetMetaData{"E43DDA64-72F7-4972-9EA3-0931B2D1C042"_guid,
                                                         u"RowsetMetaData"};
inline constexpr Coclass<IFilter> Filter{"96F92571-FB66-4D46-922B-4089D87BBD25"_guid, u"Filter"};
}  // namespace coclass

}  // namespace orvelline
