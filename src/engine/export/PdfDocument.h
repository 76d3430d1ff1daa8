// Writes a PDF of texts and filled boxes, in the Helvetica that every reader has. That font shows the characters of
// Windows-1252; any other is drawn from the system's fonts, whose glyphs the file carries, and becomes a question mark
// only where none of them has it. Lengths are pixels, from the page's top left corner.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/export/OutlineFont.h"
#include "engine/report/PageModel.h"

namespace orvelline::engine {

struct TextStyle {
    enum class Align { Left, Centre, Right };

    int size = 11;
    bool bold = false;
    uint32_t colour = 0;  // 0xRRGGBB
    Align align = Align::Left;
};

class PdfDocument {
public:
    void beginPage(int width, int height);
    void fill(const Box& box, uint32_t colour);
    // On one line in the middle of the box's height, and narrowed where the box is too small.
    void write(const Box& box, StringView text, const TextStyle& style);

    std::string bytes(StringView title) const;

private:
    struct Sheet {
        int width;
        int height;
        std::string content;
    };
    struct Glyph {
        char32_t character;  // the first that it stood for
        int advance;
        GlyphOutline outline;
    };
    // A font of the file that holds up to 255 glyphs of one system font, with codes from 1 in the order of first use.
    struct GlyphFont {
        const OutlineFont* font;
        std::vector<Glyph> glyphs;
    };
    // Text in one font: -1 for Helvetica, else an index of glyphFonts_.
    struct Run {
        int font;
        std::string codes;
        double thousandths;  // its width, in thousandths of the font's size
    };

    std::vector<Run> runsOf(StringView text, bool bold);
    // Nothing when no system font has the character.
    std::optional<std::pair<int, char>> codeOf(char32_t c, bool bold);
    std::string glyphFontObjects(size_t font, std::vector<std::string>& objects) const;

    std::vector<Sheet> sheets_;
    std::vector<GlyphFont> glyphFonts_;
    std::map<std::pair<const OutlineFont*, uint32_t>, std::pair<int, char>> codes_;
};

}  // namespace orvelline::engine
