// Where a group stands in a report.
#pragma once

#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

/// Whole numbers, counted from 0.
struct INumberList : Interface<"7BB739AF-C850-445E-AE53-2C3DBC4F9FBA"_guid, IDispatch> {
    virtual HRESULT COMCALL get_Item(int32_t index, VARIANT* number) noexcept = 0;
    virtual HRESULT COMCALL get_Count(int32_t* count) noexcept = 0;
};

/// The position of a group among its siblings at each level, from the outermost in. The empty path is the whole report.
struct IGroupPath : Interface<"FD51A748-3F89-11D3-A682-000000000000"_guid, INumberList> {
    virtual HRESULT COMCALL Equals(IGroupPath* other, VARIANT_BOOL* equal) noexcept = 0;
    /// The number of positions: 0 for the whole report.
    virtual HRESULT COMCALL getLevel(int32_t* level) noexcept = 0;
    /// The positions joined by "-", such as "0-2-1". A null or empty text is the empty path; a malformed one fails.
    virtual HRESULT COMCALL getText(BSTR* text) noexcept = 0;
    virtual HRESULT COMCALL putText(BSTR text) noexcept = 0;
};

/// A group by path and by name: the group that a view shows, or that holds a subreport.
struct ITotallerNodeID : Interface<"D0898EF9-8908-11D4-9C4A-00A0C9A41661"_guid, IDispatch> {
    /// Held by reference; null until put.
    virtual HRESULT COMCALL getGroupPath(IGroupPath** path) noexcept = 0;
    virtual HRESULT COMCALL putGroupPath(IGroupPath* path) noexcept = 0;
    virtual HRESULT COMCALL getGroupName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putGroupName(BSTR name) noexcept = 0;
    /// The names from the outermost group in, such as "/USA/CA". It serves as the data context of a report part.
    virtual HRESULT COMCALL getGroupNamePath(BSTR* namePath) noexcept = 0;
    virtual HRESULT COMCALL putGroupNamePath(BSTR namePath) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IGroupPath> GroupPath{"1AF8565B-1E0C-4582-9067-6A3F8AFB1794"_guid, u"GroupPath"};
inline constexpr Coclass<ITotallerNodeID> TotallerNodeID{"40AF70E2-DAC9-4BAA-BF6A-54C40A6D8FF8"_guid,
                                                         u"TotallerNodeID"};
}  // namespace coclass

}  // namespace orvelline
