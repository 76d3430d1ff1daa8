/*
 * Gives a fixed module name without a directory in front.
 */
#include "platform/ModulePath.h"

namespace orvelline {

String ModulePath() { return u"Orvelline.DLL"; }

}  // namespace orvelline
