// The edge of a COM method: whatever is raised inside leaves as an HRESULT and the thread's error record.
#pragma once

#include <concepts>
#include <type_traits>

#include "platform/Owned.h"
#include "support/Error.h"

namespace orvelline {

HRESULT ReturnError(const _com_error& error) noexcept;
HRESULT ReturnErrorWithText(HRESULT hr, StringView text, const _com_error* inner = nullptr,
                            SourceLine where = SourceLine::Here()) noexcept;
// The record's description is the system's text for the HRESULT in that language.
HRESULT ReturnErrorText(LCID language, HRESULT hr, SourceLine where = SourceLine::Here()) noexcept;
// For a catch-all handler. A lack of memory is E_OUTOFMEMORY, and anything else but a _com_error E_UNEXPECTED.
HRESULT ReturnCurrentException(LCID language, SourceLine where) noexcept;
// For the catch-all handler of a request, which reports the failure before it returns it: a _com_error as it is, a lack
// of memory as E_OUTOFMEMORY, and any other exception as E_UNEXPECTED under its own text where it has one.
_com_error CurrentExceptionAsError(LCID language, SourceLine where) noexcept;

// Runs the body of a COM method. A body that returns nothing answers S_OK; one that returns an HRESULT, that.
template <std::invocable Body>
HRESULT Boundary(const LCID& language, Body&& body, SourceLine where = SourceLine::Here()) noexcept {
    try {
        if constexpr (std::is_void_v<decltype(body())>) {
            body();
            return S_OK;
        } else {
            static_assert(std::is_same_v<decltype(body()), HRESULT>);
            return body();
        }
    } catch (...) {
        return ReturnCurrentException(language, where);
    }
}

template <std::invocable Body>
HRESULT Boundary(Body&& body, SourceLine where = SourceLine::Here()) noexcept {
    return Boundary(LOCALE_USER_DEFAULT, body, where);
}

// The body of a COM method with a result: hands out a value, or what a function gives. A null out pointer is
// E_POINTER, and after a failure the result is null, zero or empty.
template <class Raw, class Value>
HRESULT Answer(Raw* out, Value&& value, SourceLine where = SourceLine::Here()) noexcept {
    if (!out) return E_POINTER;
    *out = Raw{};
    auto handOut = [&] {
        if constexpr (std::invocable<Value>) {
            *out = HandOut<Raw>(value());
        } else {
            *out = Allocating([&] { return HandOut<Raw>(std::forward<Value>(value)); }, where);
        }
    };
    return Boundary(handOut, where);
}

// As Answer, for the getters that refuse a null out pointer with E_INVALIDARG.
template <class Raw, class Value>
HRESULT AnswerOrInvalidArg(Raw* out, Value&& value, SourceLine where = SourceLine::Here()) noexcept {
    return out ? Answer(out, std::forward<Value>(value), where) : E_INVALIDARG;
}

// The body of a getter whose flag keeps the very value that was put, where Answer would give VARIANT_TRUE.
inline HRESULT AnswerVerbatim(VARIANT_BOOL* out, VARIANT_BOOL flag, HRESULT withoutOut = E_POINTER) noexcept {
    if (!out) return withoutOut;
    *out = flag;
    return S_OK;
}

// The body of a COM setter that only keeps its argument.
template <class Field, class Raw>
HRESULT Store(Field& field, Raw value, SourceLine where = SourceLine::Here()) noexcept {
    auto keep = [&] {
        if constexpr (std::is_same_v<Field, Bstr>) {
            field = Bstr::Copy(value);
        } else if constexpr (std::is_same_v<Raw, BSTR>) {
            field = BstrView(value);
        } else {
            field = Field(value);
        }
    };
    return Boundary(keep, where);
}

}  // namespace orvelline
