/*
 * Turns exceptions and failure codes into an HRESULT with a matching error record. The Return
 * functions end in ReturnError, which sets the thread's record; CurrentExceptionAsError hands the
 * error back and leaves the thread's record alone.
 */
#include "support/Boundary.h"

#include "support/ErrorRecord.h"

namespace orvelline {

HRESULT ReturnError(const _com_error& error) noexcept {
    // An error without a record passes null, which clears the thread's record, so no older one is
    // taken for this failure's.
    SetErrorInfo(0, error.ErrorInfo().get());
    return error.Error();
}

HRESULT ReturnErrorWithText(HRESULT hr, StringView text, const _com_error* inner, SourceLine where) noexcept {
    return ReturnError(_com_error(hr, CreateModuleErrorRecord(hr, text, where, inner)));
}

HRESULT ReturnErrorText(LCID language, HRESULT hr, SourceLine where) noexcept {
    try {
        return ReturnErrorWithText(hr, SystemErrorText(language, hr), nullptr, where);
    } catch (const std::bad_alloc&) {
        // Loading the text can itself run out of memory; the code still reaches the caller,
        // without a description.
        return ReturnError(_com_error(hr));
    }
}

HRESULT ReturnCurrentException(LCID language, SourceLine where) noexcept {
    try {
        // Rethrows the exception being handled, so this may only be called inside a catch handler.
        throw;
    } catch (const _com_error& error) {
        return ReturnError(error);
    } catch (const std::bad_alloc&) {
        return ReturnErrorText(language, E_OUTOFMEMORY, where);
    } catch (...) {
        return ReturnErrorText(language, E_UNEXPECTED, where);
    }
}

namespace {

// Without the memory for a record, the bare HRESULT.
template <class Text>
_com_error ErrorWithText(HRESULT hr, Text text, SourceLine where) noexcept {
    try {
        // `text` is a function so that building the string happens inside this try.
        return _com_error(hr, CreateModuleErrorRecord(hr, text(), where, nullptr));
    } catch (const std::bad_alloc&) {
        return _com_error(hr);
    }
}

}  // namespace

_com_error CurrentExceptionAsError(LCID language, SourceLine where) noexcept {
    const auto systemText = [=](HRESULT hr) {
        return ErrorWithText(
            hr, [=] { return SystemErrorText(language, hr); }, where);
    };
    try {
        throw;
    } catch (const _com_error& error) {
        // Keeps the error's own record.
        return error;
    } catch (const std::bad_alloc&) {
        // Must come before std::exception, its base class, or a lack of memory would become
        // E_UNEXPECTED.
        return systemText(E_OUTOFMEMORY);
    } catch (const std::exception& exception) {
        const std::string_view text = exception.what();
        if (text.empty()) return systemText(E_UNEXPECTED);
        return ErrorWithText(
            E_UNEXPECTED, [=] { return FromUtf8(text); }, where);
    } catch (...) {
        return systemText(E_UNEXPECTED);
    }
}

}  // namespace orvelline
