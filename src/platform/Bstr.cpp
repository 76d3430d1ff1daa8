#include "platform/Bstr.h"

#include <new>

namespace orvelline {

Bstr::Bstr(StringView text) {
    constexpr size_t kLongest = 0x3FFFFFF0;  // The length in bytes has to fit 31 bits.
    if (text.size() <= kLongest) text_ = SysAllocStringLen(text.data(), static_cast<uint32_t>(text.size()));
    if (!text_) throw std::bad_alloc();
}

}  // namespace orvelline
