// Raising failures. Each raise makes an error record that knows its file and line and links the record before it.
#pragma once

#include <new>

#include "platform/ComError.h"

namespace orvelline {

// As a default argument, the place of the call.
struct SourceLine {
    const char* file;
    int line;

    static constexpr SourceLine Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

// A failed HRESULT takes the thread's error record with it.
_com_error MakeComError(HRESULT hr);

// Raises the error again with its own HRESULT and description.
[[noreturn]] void RaiseErrorAt(const _com_error& error, SourceLine where = SourceLine::Here());
// Raises a failure of our own under the standard text of its HRESULT.
[[noreturn]] inline void Raise(HRESULT hr, SourceLine where = SourceLine::Here()) {
    RaiseErrorAt(_com_error(hr), where);
}
// Raises a failure of our own with its own text.
[[noreturn]] void RaiseComposedError(HRESULT hr, StringView text, SourceLine where = SourceLine::Here());
[[noreturn]] void RaiseComposedErrorFrom(HRESULT hr, StringView text, const _com_error& inner,
                                         SourceLine where = SourceLine::Here());

// Raises what a call answered, if it failed. Gives a success code back.
inline HRESULT CheckHR(HRESULT hr, SourceLine where = SourceLine::Here()) {
    if (Failed(hr)) RaiseErrorAt(MakeComError(hr), where);
    return hr;
}
void CheckCreate(HRESULT hr, StringView objectName, SourceLine where = SourceLine::Here());

// Runs a step whose lack of memory is raised as E_OUTOFMEMORY. Anywhere else the boundary makes E_UNEXPECTED of it.
template <class Step>
decltype(auto) Allocating(Step&& step, SourceLine where = SourceLine::Here()) {
    try {
        return step();
    } catch (const std::bad_alloc&) {
        Raise(E_OUTOFMEMORY, where);
    }
}

// Runs a step whose failure is raised again as E_FAIL under the step's own text, "... failed".
template <class Step>
decltype(auto) NameFailure(StringView text, Step&& step, SourceLine where = SourceLine::Here()) {
    try {
        return step();
    } catch (const _com_error& error) {
        RaiseComposedErrorFrom(E_FAIL, text, error, where);
    }
}

// Likewise for the steps that write markup, whose failure keeps its HRESULT under the text "Error caught in ...".
template <class Step>
void NameRenderFailure(StringView step, Step&& render, SourceLine where = SourceLine::Here()) {
    try {
        render();
    } catch (const _com_error& error) {
        RaiseComposedErrorFrom(error.Error(), u"Error caught in " + String(step), error, where);
    }
}

}  // namespace orvelline
