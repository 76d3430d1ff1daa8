// Which fields a grid shows, and how. The controls implement these; the grid's renderer reads them.
#pragma once

#include "contracts/Collection.h"

namespace orvelline {

struct IColumnFormat : ICopyable<"E4FBA702-8CD1-4A8A-8D69-B86B6F5EFFB5"_guid, IColumnFormat> {
    virtual HRESULT COMCALL get_FieldName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL put_FieldName(BSTR name) noexcept = 0;
    /// How a number or a date is written; empty for the report's own way.
    virtual HRESULT COMCALL get_FormatPattern(BSTR* pattern) noexcept = 0;
    virtual HRESULT COMCALL put_FormatPattern(BSTR pattern) noexcept = 0;
    /// The level to which the format applies, in decimal; "*" or empty for every level.
    virtual HRESULT COMCALL get_GroupLevel(BSTR* level) noexcept = 0;
    virtual HRESULT COMCALL put_GroupLevel(BSTR level) noexcept = 0;
    virtual HRESULT COMCALL get_StyleSheetClassName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL put_StyleSheetClassName(BSTR name) noexcept = 0;
};

/// The order of the formats is that of the columns. An item may be null.
struct IColumnFormats : ICollection<"A7D4BAEA-B9A6-4DAF-B572-163DC8845065"_guid, IColumnFormats, IColumnFormat*> {
    /// Each of these appends a new format, unless the field name is empty.
    virtual HRESULT COMCALL AddField(BSTR fieldName) noexcept = 0;
    virtual HRESULT COMCALL AddFieldAtLevel(BSTR fieldName, BSTR groupLevel) noexcept = 0;
    virtual HRESULT COMCALL AddFieldWithStyle(BSTR fieldName, BSTR styleSheetClassName,
                                              BSTR formatPattern) noexcept = 0;
    virtual HRESULT COMCALL AddFieldFormat(BSTR fieldName, BSTR groupLevel, BSTR styleSheetClassName,
                                           BSTR formatPattern) noexcept = 0;
};

}  // namespace orvelline
