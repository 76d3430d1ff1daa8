// How wide a text is in Helvetica, or in a font of its metrics such as Arial: the room that a value needs in a file
// whose reader draws it.
#pragma once

#include "platform/Text.h"

namespace orvelline::engine {

// In the units of `size`. A character beyond Latin-1 counts as an em, as wide as the widest letters are.
double HelveticaTextWidth(StringView text, double size, bool bold);

}  // namespace orvelline::engine
