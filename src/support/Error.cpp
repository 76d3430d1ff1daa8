/*
 * Turns HRESULTs and caught errors into thrown _com_error objects, as a rule with a new record
 * that names this module and the place of the call.
 */
#include "support/Error.h"

#include "support/BstrFormatter.h"
#include "support/ErrorRecord.h"

namespace orvelline {

_com_error MakeComError(HRESULT hr) { return _com_error(hr, Failed(hr) ? TakeErrorInfo() : nullptr); }

void RaiseErrorAt(const _com_error& error, SourceLine where) {
    // Without a place there is nothing to add, so the error goes on unchanged.
    if (!where.file) throw error;
    const String description = error.ErrorInfo() ? error.Description().str() : error.ErrorMessage();
    const auto record = CreateModuleErrorRecord(error.Error(), description, where, &error);
    // When no new record can be made, the error keeps the one it came with.
    throw _com_error(error.Error(), record ? record : error.ErrorInfo());
}

void RaiseComposedError(HRESULT hr, StringView text, SourceLine where) {
    throw _com_error(hr, CreateModuleErrorRecord(hr, text, where));
}

void RaiseComposedErrorFrom(HRESULT hr, StringView text, const _com_error& inner, SourceLine where) {
    throw _com_error(hr, CreateModuleErrorRecord(hr, text, where, &inner));
}

void CheckCreate(HRESULT hr, StringView objectName, SourceLine where) {
    if (Succeeded(hr)) return;
    const _com_error error = MakeComError(hr);
    String text;
    try {
        text = BstrFormatter(u"%1 - %2").appendString(error.ErrorMessage()).appendString(objectName).format();
    } catch (...) {
        // Failing to compose the text must not replace the failure being reported.
        throw error;
    }
    RaiseComposedError(hr, text, where);
}

}  // namespace orvelline
