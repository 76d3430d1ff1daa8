// Writes a PDF of texts and filled boxes, in the Helvetica that every reader has. That font shows the characters of
// Windows-1252; any other is drawn from the system's fonts, whose glyphs the file carries, and becomes a question mark
// only where none of them has it. Lengths are pixels, from the page's top left corner.
#pragma once

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/export/OutlineFont.h"
#include "engine/export/PdfSyntax.h"
#include "engine/report/PageModel.h"

namespace orvelline::engine {

struct TextStyle {
    enum class Align { Left, Centre, Right };

    int size = 11;
    bool bold = false;
    uint32_t colour = 0;  // 0xRRGGBB
    Align align = Align::Left;
    // A value, such as a number or a date, which is never cut, since what remained would read as another value.
    bool neverCut = false;
};

// The advance of a Windows-1252 character in Helvetica, in thousandths of the font's size.
int HelveticaWidth(unsigned char byte, bool bold);

class PdfDocument {
public:
    // The tallest and widest page that readers open, in pixels: 14,400 points.
    static constexpr int kMostPageLength = 14400 * 4 / 3;
    // Narrower than this, a text is hard to read.
    static constexpr double kLeastNarrowing = 0.75;

    // Draws from the system's fonts.
    PdfDocument() = default;
    // Draws from these fonts alone, in this order, for bold text too.
    explicit PdfDocument(std::vector<const OutlineFont*> fonts) : fonts_(std::move(fonts)), ownFonts_(true) {}

    // A page that shows what lies from `top` downwards: the lengths given later are measured from above it.
    void beginPage(int width, int height, int top = 0);
    void fill(const Box& box, uint32_t colour);
    // On one line in the middle of the box's height. A text too wide for the box is narrowed to three quarters of its
    // width at most. Beyond that, a text keeps the letters that fit whole, and ends in an ellipsis; a whole value is
    // written smaller, and where it would be too small to read, the box is filled with marks instead.
    void write(const Box& box, StringView text, const TextStyle& style);
    // How wide the text is, unnarrowed, in pixels.
    double widthOf(StringView text, const TextStyle& style);

    // The document's title holds the characters that a text of this style shows on a page.
    std::string bytes(StringView title, const TextStyle& style = {});

private:
    struct Sheet {
        int width;
        int height;
        int top;
        std::string content;
    };
    struct Glyph {
        uint32_t id;
        int advance;
        GlyphOutline outline;
    };
    // A font of the file that holds up to 254 characters of one system font, with codes from 1 in the order of first
    // use. Each character has a code of its own, so that a reader copies it as it is, though characters that the
    // font draws alike share the glyph.
    struct GlyphFont {
        const OutlineFont* font;
        std::vector<Glyph> glyphs;
        std::vector<std::pair<char32_t, size_t>> codes;  // the character, and the index of its glyph
    };
    // A character as drawn: in Helvetica (font -1) or a glyph font, and how far it moves on, in thousandths of the
    // size, which can be more than the font's own advance (`shown`); with the character that a reader copies.
    struct Letter {
        int font;
        char code;
        double advance;
        double shown;
        char32_t character;
    };

    std::vector<Letter> lettersOf(StringView text, bool bold);
    template <typename Visit>
    void forEachLetter(StringView text, bool bold, Visit visit);
    // Of U+0000 to U+00FF, which every document draws alike.
    using LatinLetters = std::array<std::array<Letter, 0x100>, 2>;  // regular, bold

    static std::optional<Letter> helveticaLetterOf(char32_t c, bool bold);
    static const LatinLetters& latinLetters();
    // Of a character beyond those, asking the fonts in turn the first time only: a text is measured before it is
    // drawn, and most characters come again, while the fonts' lookups cost more than the rest of the drawing.
    const Letter& letterOf(char32_t c, bool bold);
    // Nothing when no font has the character.
    std::optional<std::pair<int, char>> codeOf(char32_t c, bool bold);
    std::optional<std::pair<int, char>> codeIn(const OutlineFont* font, char32_t c);
    std::string glyphFontObjects(size_t font, std::vector<std::string>& objects, pdf::Compressor& text,
                                 pdf::Compressor& outlines) const;

    std::vector<const OutlineFont*> fonts_;
    bool ownFonts_ = false;
    std::vector<Sheet> sheets_;
    std::vector<GlyphFont> glyphFonts_;
    std::map<std::pair<const OutlineFont*, char32_t>, std::optional<std::pair<int, char>>> codes_;
    std::unordered_map<char32_t, Letter> letters_[2];  // regular, bold
};

}  // namespace orvelline::engine
