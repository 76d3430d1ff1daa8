// "SorvaneTests.PageRequest": lets a script under Windows' script host run a page of the samples as the development
// server runs it, with the server's own Request, Response and Session objects, and keep the answer.
#pragma once

#include "platform/ComObject.h"

namespace orvelline {

ComPtr<ObjectCore> MakePageRequest();

}  // namespace orvelline
