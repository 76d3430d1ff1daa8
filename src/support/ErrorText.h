// Errors as plain text, and errors whose text comes from the string table.
#pragma once

#include <optional>

#include "support/ErrorRecord.h"
#include "support/StringId.h"

namespace orvelline {

// What stands before a description.
struct ErrorDetails {
    bool code = false;
    bool source = false;
    bool place = false;  // File and line, in a chain only.
};

// Where the failure began: source and code of the innermost record, then the innermost description there is.
String ErrorText(const _com_error& error, ErrorDetails details = {});
// A paragraph for each record, from the outermost in.
String ErrorChainText(const _com_error& error, ErrorDetails details = {});

// The error's own record when that is an extended one, else a new one. Null when none can be made.
ComPtr<IExtendedErrorRecord> ToExtendedErrorRecord(const _com_error& error);
// No record is E_FAIL.
[[noreturn]] void RaiseRecord(IExtendedErrorRecord* record);

// "Unknown Error" for a text that the table lacks.
StringView ResourceErrorText(LCID language, StringId id);
// Without an id, these three take the system's text for the HRESULT.
[[noreturn]] void RaiseResourceError(LCID language, HRESULT hr, std::optional<StringId> id,
                                     SourceLine where = SourceLine::Here());
[[noreturn]] void RaiseResourceErrorFrom(LCID language, HRESULT hr, std::optional<StringId> id, const _com_error& inner,
                                         SourceLine where = SourceLine::Here());
HRESULT ReturnResourceErrorText(LCID language, HRESULT hr, std::optional<StringId> id,
                                SourceLine where = SourceLine::Here()) noexcept;

}  // namespace orvelline
