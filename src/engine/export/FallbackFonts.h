// The system's fonts that draw what Helvetica cannot, best first: Latin, Greek and Cyrillic in a face that matches
// Helvetica's widths, then Japanese, Chinese and Korean. Each is read once for the process, and only when a character
// needs it: together they can take a hundred megabytes.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "engine/export/OutlineFont.h"
#include "platform/Text.h"

namespace orvelline::engine {

class FallbackFont {
public:
    explicit FallbackFont(StringView fileName) : fileName_(fileName) {}
    FallbackFont(const FallbackFont&) = delete;

    // Null when the system lacks the file, or it is damaged.
    const OutlineFont* get() const;

private:
    StringView fileName_;
    mutable std::once_flag read_;
    mutable std::unique_ptr<const OutlineFont> font_;
};

// The bold fonts, then the regular ones for what those lack.
const std::vector<const FallbackFont*>& FallbackFonts(bool bold);

}  // namespace orvelline::engine
