#include "platform/SafeArray.h"

#include <algorithm>
#include <new>

namespace orvelline {

SafeArray::SafeArray(VARTYPE type, size_t count) {
    if (count <= INT32_MAX) array_ = SafeArrayCreateVector(type, 0, static_cast<uint32_t>(count));
    if (!array_) throw std::bad_alloc();
}

SafeArray SafeArray::OfBytes(std::string_view bytes) {
    SafeArray array(VT_UI1, bytes.size());
    std::copy(bytes.begin(), bytes.end(), array.elements<char>().begin());
    return array;
}

SafeArray SafeArray::OfLongs(std::span<const int32_t> numbers) {
    SafeArray array(VT_I4, numbers.size());
    std::copy(numbers.begin(), numbers.end(), array.elements<int32_t>().begin());
    return array;
}

VARTYPE SafeArray::elementType() const {
    VARTYPE type = VT_EMPTY;
    return array_ && Succeeded(SafeArrayGetVartype(array_, &type)) ? type : VT_EMPTY;
}

}  // namespace orvelline
