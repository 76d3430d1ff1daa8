// The error record that keeps a failure's HRESULT, file and line, and the record that led to it.
#pragma once

#include "contracts/ExtendedErrorInfo.h"
#include "platform/ComObject.h"
#include "support/Boundary.h"

namespace orvelline::engine {

class ExtendedErrorInfo : public ComObject<IExtendedErrorRecord, IErrorInfo, ICreateErrorInfo> {
public:
    const DispatchTable& dispatchTable() const override;

    HRESULT COMCALL get_HRESULT(int32_t* hr) noexcept override { return Answer(hr, hr_); }
    HRESULT COMCALL put_HRESULT(int32_t hr) noexcept override { return Store(hr_, hr); }
    HRESULT COMCALL get_Source(BSTR* source) noexcept override { return Answer(source, source_); }
    HRESULT COMCALL put_Source(BSTR source) noexcept override { return Store(source_, source); }
    HRESULT COMCALL get_Description(BSTR* description) noexcept override { return Answer(description, description_); }
    HRESULT COMCALL put_Description(BSTR description) noexcept override { return Store(description_, description); }
    HRESULT COMCALL get_File(BSTR* file) noexcept override { return Answer(file, file_); }
    HRESULT COMCALL put_File(BSTR file) noexcept override { return Store(file_, file); }
    HRESULT COMCALL get_Line(int32_t* line) noexcept override { return Answer(line, line_); }
    HRESULT COMCALL put_Line(int32_t line) noexcept override { return Store(line_, line); }
    HRESULT COMCALL get_InnerRecord(IExtendedErrorRecord** inner) noexcept override { return Answer(inner, inner_); }
    HRESULT COMCALL put_InnerRecord(IExtendedErrorRecord* inner) noexcept override;

    HRESULT COMCALL GetGUID(GUID* id) noexcept override;
    HRESULT COMCALL GetSource(BSTR* source) noexcept override { return get_Source(source); }
    HRESULT COMCALL GetDescription(BSTR* description) noexcept override { return get_Description(description); }
    HRESULT COMCALL GetHelpFile(BSTR* file) noexcept override { return Answer(file, helpFile_); }
    HRESULT COMCALL GetHelpContext(uint32_t* context) noexcept override { return Answer(context, helpContext_); }

    HRESULT COMCALL SetGUID(const GUID& id) noexcept override { return Store(guid_, id); }
    HRESULT COMCALL SetSource(const char16_t* source) noexcept override;
    HRESULT COMCALL SetDescription(const char16_t* description) noexcept override;
    HRESULT COMCALL SetHelpFile(const char16_t* file) noexcept override;
    HRESULT COMCALL SetHelpContext(uint32_t context) noexcept override { return Store(helpContext_, context); }

private:
    HRESULT hr_ = S_OK;
    Bstr source_;
    Bstr description_;
    Bstr file_;
    int32_t line_ = -1;
    ComPtr<IExtendedErrorRecord> inner_;
    GUID guid_{};
    Bstr helpFile_;
    uint32_t helpContext_ = 0;
};

}  // namespace orvelline::engine
