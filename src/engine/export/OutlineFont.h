// A font file of the system, read for what a PDF needs to draw a character that Helvetica lacks: which glyph stands
// for it, how far it advances and its outline. TrueType and compact (CFF) outlines are read; hinting is not.
#pragma once

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvelline::engine {

// A font file that ends early, points outside itself or describes more than a glyph can be.
struct FontDamaged : std::runtime_error {
    FontDamaged() : std::runtime_error("The font file is damaged.") {}
};

// Lengths are in the font's units, with y upwards.
struct GlyphOutline {
    std::string path;  // PDF path operators, to be filled; empty for a blank glyph
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

class OutlineFont {
public:
    // Face `face` of a collection, or the one font of a plain file. Throws FontDamaged for a damaged file, and for
    // one whose outlines are of another kind.
    OutlineFont(std::string file, uint32_t face);

    // 0 when the font lacks the character.
    uint32_t glyphOf(char32_t c) const;
    int unitsPerEm() const { return unitsPerEm_; }
    int advanceOf(uint32_t glyph) const;
    // Throws FontDamaged.
    GlyphOutline outlineOf(uint32_t glyph) const;
    // How many outlines have been asked for. A damaged one takes longer to refuse than a whole one to read, so a
    // document asks for each glyph once, whole or not.
    size_t outlinesRead() const { return outlinesRead_.load(std::memory_order_relaxed); }

private:
    struct Compact;

    void readCompact(std::string_view table);
    GlyphOutline compactOutlineOf(uint32_t glyph) const;

    std::string file_;
    std::string_view characterMap_;
    std::string_view metrics_;
    std::string_view locations_;
    std::string_view glyphs_;
    uint32_t metricCount_ = 0;
    uint32_t glyphCount_ = 0;
    int unitsPerEm_ = 1000;
    bool longLocations_ = false;
    std::shared_ptr<const Compact> compact_;
    mutable std::atomic<size_t> outlinesRead_ = 0;
};

}  // namespace orvelline::engine
