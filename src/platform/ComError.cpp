/*
 * Turns an HRESULT and its error record into text, and takes over the record pending on the
 * calling thread.
 */
#include "platform/ComError.h"

#include <cstdio>

namespace orvelline {

Bstr _com_error::Description() const {
    Bstr description;
    if (record_) record_->GetDescription(description.put());
    return description;
}

String _com_error::ErrorMessage() const {
    if (String message = SystemMessage(hr_); !message.empty()) return message;

    constexpr uint32_t kDispatchBase = 0x80040200;
    constexpr uint32_t kDispatchLast = 0x8004FFFF;
    const auto code = static_cast<uint32_t>(hr_);
    // 0x80040201 gives "#1", while 0x80040200 itself falls through to the hexadecimal text below.
    if (code > kDispatchBase && code <= kDispatchLast) return u"IDispatch error #" + ToString(code - kDispatchBase);

    char text[32];
    std::snprintf(text, sizeof text, "Unknown error 0x%X", code);
    return FromUtf8(text);
}

ComPtr<IErrorInfo> TakeErrorInfo() noexcept {
    ComPtr<IErrorInfo> record;
    // When the thread has no record, the pointer stays null.
    GetErrorInfo(0, record.put());
    return record;
}

}  // namespace orvelline
