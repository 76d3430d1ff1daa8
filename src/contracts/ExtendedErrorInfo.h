// An error record that also knows its HRESULT, where it was raised, and the record that led to it.
#pragma once

#include "platform/Automation.h"

namespace orvelline {

/// The same object answers IErrorInfo and ICreateErrorInfo, with the same source and description.
struct IExtendedErrorRecord : Interface<"E51F4753-4443-11D3-9D7F-00902741EE80"_guid, IDispatch> {
    virtual HRESULT COMCALL get_HRESULT(int32_t* hr) noexcept = 0;
    virtual HRESULT COMCALL put_HRESULT(int32_t hr) noexcept = 0;
    virtual HRESULT COMCALL get_Source(BSTR* source) noexcept = 0;
    virtual HRESULT COMCALL put_Source(BSTR source) noexcept = 0;
    virtual HRESULT COMCALL get_Description(BSTR* description) noexcept = 0;
    virtual HRESULT COMCALL put_Description(BSTR description) noexcept = 0;
    /// Null, and line -1, in a record that was made from a standard one.
    virtual HRESULT COMCALL get_File(BSTR* file) noexcept = 0;
    virtual HRESULT COMCALL put_File(BSTR file) noexcept = 0;
    virtual HRESULT COMCALL get_Line(int32_t* line) noexcept = 0;
    virtual HRESULT COMCALL put_Line(int32_t line) noexcept = 0;
    /// Null at the end of the chain.
    virtual HRESULT COMCALL get_InnerRecord(IExtendedErrorRecord** inner) noexcept = 0;
    virtual HRESULT COMCALL put_InnerRecord(IExtendedErrorRecord* inner) noexcept = 0;
};

/// Answered by a record that stands for several, counted from 0.
struct IExtendedErrorList : Interface<"E51F4757-4443-11D3-9D7F-00902741EE80"_guid, IDispatch> {
    virtual HRESULT COMCALL get_Count(int32_t* count) noexcept = 0;
    virtual HRESULT COMCALL get_Item(int32_t index, IExtendedErrorRecord** record) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IExtendedErrorRecord> ExtendedErrorInfo{"DD2F2151-6244-41C5-B040-D4733763D24F"_guid,
                                                                 u"ExtendedErrorInfo"};
}  // namespace coclass

}  // namespace orvelline
