// An owning one-dimensional SAFEARRAY.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "platform/Automation.h"

namespace orvelline {

// The elements of an array; none unless it has one dimension and elements of T's size.
template <class T>
std::span<T> ElementsOf(const SAFEARRAY* array) {
    if (!array || array->cDims != 1 || array->cbElements != sizeof(T)) return {};
    return {static_cast<T*>(array->pvData), array->rgsabound[0].cElements};
}

class SafeArray {
public:
    SafeArray() = default;
    // Zero-based and zero-filled. Throws std::bad_alloc.
    SafeArray(VARTYPE type, size_t count);
    SafeArray(SafeArray&& other) noexcept : array_(other.detach()) {}
    ~SafeArray() {
        if (array_) SafeArrayDestroy(array_);
    }

    SafeArray& operator=(SafeArray other) noexcept {
        std::swap(array_, other.array_);
        return *this;
    }

    static SafeArray OfBytes(std::string_view bytes);
    static SafeArray OfLongs(std::span<const int32_t> numbers);

    SAFEARRAY* get() const { return array_; }
    explicit operator bool() const { return array_ != nullptr; }
    VARTYPE elementType() const;
    template <class T>
    std::span<T> elements() const {
        return ElementsOf<T>(array_);
    }
    std::string_view bytes() const { return {elements<char>().data(), elements<char>().size()}; }

    SAFEARRAY** put() {
        *this = SafeArray();
        return &array_;
    }
    [[nodiscard]] SAFEARRAY* detach() { return std::exchange(array_, nullptr); }

private:
    SAFEARRAY* array_ = nullptr;
};

}  // namespace orvelline
