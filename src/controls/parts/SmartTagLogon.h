// Reads the "databaselogoninfo" of a smart tag:
//
//     user-SERVER.DATABASE=ann;password-SERVER.DATABASE="a;\"b"
#pragma once

#include "contracts/ConnectionInfo.h"
#include "platform/ComPtr.h"
#include "platform/Text.h"

namespace orvelline {

// Null for an empty text. Otherwise one logon, or none when the text ends after the user.
ComPtr<IConnectionInfos> BuildConnectionInfos(StringView text);

}  // namespace orvelline
