// The system's fonts that draw what Helvetica cannot, best first: Latin, Greek and Cyrillic in a face that matches
// Helvetica's widths, then Japanese, Chinese and Korean. Read once for the process, when first wanted.
#pragma once

#include <memory>
#include <vector>

#include "engine/export/OutlineFont.h"

namespace orvelline::engine {

// The bold fonts, then the regular ones for what those lack.
const std::vector<std::shared_ptr<const OutlineFont>>& FallbackFonts(bool bold);

}  // namespace orvelline::engine
