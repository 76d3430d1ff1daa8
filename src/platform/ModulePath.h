// Where the running code was loaded from.
#pragma once

#include "platform/Text.h"

namespace orvelline {

// The full path of the DLL or program that holds the caller. On Linux, where the servers are linked into the program,
// it is "Orvelline.DLL".
String ModulePath();

}  // namespace orvelline
