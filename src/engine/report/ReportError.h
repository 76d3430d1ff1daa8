// The engine's failures that no prompt can cure.
#pragma once

#include <string>
#include <string_view>

#include "contracts/ReportErrors.h"
#include "support/Error.h"

namespace orvelline::engine {

inline constexpr HRESULT kBadReportFile = static_cast<HRESULT>(0x80041100);
inline constexpr HRESULT kBadFormula = static_cast<HRESULT>(0x80041101);
inline constexpr HRESULT kNotInReport = static_cast<HRESULT>(0x80041102);

// Text from a file or a request as it stands in a message: in quotes, and cut to a readable length.
String Quoted(StringView text);

// "sales.csv, line 12: REASON". The place may be empty.
[[noreturn]] void RaiseFileFault(StringView file, std::string_view place, StringView reason);

[[noreturn]] void RaiseNoSuchObject(StringView report, StringView object);

}  // namespace orvelline::engine
