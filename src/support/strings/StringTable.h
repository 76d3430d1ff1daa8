// The form of one language's texts.
//
// A table lists every id, in ascending order. The controls write the texts into markup and scripts as they are, so a
// text holds no straight quote, ampersand, backslash or tag; an apostrophe is the typographic one.
#pragma once

#include "platform/Text.h"
#include "support/StringId.h"

namespace orvelline::strings {

struct Entry {
    StringId id;
    StringView text;
};

}  // namespace orvelline::strings
