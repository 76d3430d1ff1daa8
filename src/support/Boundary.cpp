#include "support/Boundary.h"

#include "support/ErrorRecord.h"

namespace orvelline {

HRESULT ReturnError(const _com_error& error) noexcept {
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
        return ReturnError(_com_error(hr));
    }
}

HRESULT ReturnCurrentException(LCID language, SourceLine where) noexcept {
    try {
        throw;
    } catch (const _com_error& error) {
        return ReturnError(error);
    } catch (...) {
        return ReturnErrorText(language, E_UNEXPECTED, where);
    }
}

}  // namespace orvelline
