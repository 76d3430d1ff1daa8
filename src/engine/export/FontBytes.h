// Reading a font file's big-endian numbers without stepping outside it, and drawing the outline that it describes.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/export/OutlineFont.h"

namespace orvelline::engine {

inline std::string_view Slice(std::string_view bytes, size_t at, size_t length) {
    if (at > bytes.size() || length > bytes.size() - at) throw FontDamaged();
    return bytes.substr(at, length);
}

inline uint32_t Unsigned(std::string_view bytes, size_t at, size_t length) {
    uint32_t number = 0;
    for (char byte : Slice(bytes, at, length)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

inline uint32_t U8(std::string_view bytes, size_t at) { return Unsigned(bytes, at, 1); }
inline uint32_t U16(std::string_view bytes, size_t at) { return Unsigned(bytes, at, 2); }
inline uint32_t U32(std::string_view bytes, size_t at) { return Unsigned(bytes, at, 4); }
inline int S16(std::string_view bytes, size_t at) { return static_cast<int16_t>(U16(bytes, at)); }

// Writes an outline as PDF path operators, in whole units of the font, and keeps its bounds. A glyph of more points
// than any character needs is damaged: it could otherwise make megabytes of path.
class OutlinePen {
public:
    static constexpr size_t kMostPoints = 10000;

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    // Closes the open contour, if any.
    void close();
    GlyphOutline finish();

private:
    void point(double x, double y);

    GlyphOutline outline_;
    size_t points_ = 0;
    bool open_ = false;
    bool empty_ = true;
};

}  // namespace orvelline::engine
