// Making and reading error records. Without the engine's ExtendedErrorInfo a record is a standard one, which keeps
// neither HRESULT, file, line nor inner record.
#pragma once

#include <vector>

#include "contracts/ExtendedErrorInfo.h"
#include "support/Error.h"

namespace orvelline {

// What one record says.
struct ErrorEntry {
    HRESULT hr = E_FAIL;
    Bstr description;
    Bstr source;
    Bstr file;
    int32_t line = -1;
    GUID guid{};
    Bstr helpFile;
    uint32_t helpContext = 0;
};

// Null when no record can be made.
ComPtr<IErrorInfo> CreateErrorRecord(const ErrorEntry& entry, const _com_error* inner = nullptr) noexcept;
// A record whose source is this module.
ComPtr<IErrorInfo> CreateModuleErrorRecord(HRESULT hr, StringView description, SourceLine where,
                                           const _com_error* inner = nullptr) noexcept;

// What the error's record tells through IErrorInfo alone.
ErrorEntry ReadStandardRecord(const _com_error& error);
// From the outermost record in. A standard record is a chain of one, and no record gives none.
std::vector<ErrorEntry> ReadErrorChain(const _com_error& error);
// Of a list, the first item that failed; otherwise the record itself.
ComPtr<IExtendedErrorRecord> FindFailingRecord(ComPtr<IExtendedErrorRecord> record);

// The module's file name, with its extension.
const String& GetModuleBaseName();
// The system's message in that language, else in the user's, else "Unknown error" and the code.
String SystemErrorText(LCID language, HRESULT hr);
// "0x" and eight digits.
String ErrorCodeText(HRESULT hr);

}  // namespace orvelline
