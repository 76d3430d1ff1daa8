// The exception that every failure travels as: an HRESULT and, where there is one, its error record.
#pragma once

#include "platform/Automation.h"
#include "platform/Bstr.h"
#include "platform/ComPtr.h"

namespace orvelline {

class _com_error {
public:
    explicit _com_error(HRESULT hr, ComPtr<IErrorInfo> record = nullptr) : hr_(hr), record_(std::move(record)) {}

    HRESULT Error() const { return hr_; }
    const ComPtr<IErrorInfo>& ErrorInfo() const { return record_; }
    // The record's description; null without a record.
    Bstr Description() const;
    // The standard text of the HRESULT, whatever the record says.
    String ErrorMessage() const;

private:
    HRESULT hr_;
    ComPtr<IErrorInfo> record_;
};

// What a lack of memory comes to. A caller that takes other failures for an answer must still raise these, or it would
// go on without a value that is there, such as a filter.
constexpr bool IsBreakdown(HRESULT hr) { return hr == E_OUTOFMEMORY || hr == E_UNEXPECTED; }

// Takes the calling thread's error record, which leaves it none.
ComPtr<IErrorInfo> TakeErrorInfo() noexcept;

// The system's message for an HRESULT, without its final line end; empty when it has none in that language.
String SystemMessage(HRESULT hr, LANGID language = LOCALE_USER_DEFAULT);

}  // namespace orvelline
