// A font file. It is refused as damaged, or gives glyphs that are drawn, each in a bounded path or refused as damaged.
#include "Fuzzing.h"
#include "engine/export/FontBytes.h"

namespace orvelline::test {

void Fuzz(std::string_view input) {
    using engine::FontDamaged;
    std::optional<engine::OutlineFont> font;
    try {
        font.emplace(std::string(input), 0);
    } catch (const FontDamaged&) {
        return;
    }
    std::vector<uint32_t> glyphs{0, 1, 2, 3};
    for (char32_t c : {U'A', U'\u4E2D', U'\u4E2E', U'\U00020BB7'}) {
        try {
            glyphs.push_back(font->glyphOf(c));
        } catch (const FontDamaged&) {
        }
    }
    for (uint32_t glyph : glyphs) {
        try {
            font->advanceOf(glyph);
            const engine::GlyphOutline outline = font->outlineOf(glyph);
            // A point is two numbers of at most nine characters, their spaces and at most its operator and a close.
            Require(outline.path.size() <= 24 * engine::OutlinePen::kMostPoints + 2, "a glyph's path is bounded");
        } catch (const FontDamaged&) {
        }
    }
}

}  // namespace orvelline::test
