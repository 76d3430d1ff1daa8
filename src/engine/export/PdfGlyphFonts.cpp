// The fonts of the file that carry the glyphs which Helvetica lacks: which font and code each character gets, and the
// objects that describe a font to a reader.
#include <algorithm>
#include <new>

#include "engine/export/FallbackFonts.h"
#include "engine/export/PdfDocument.h"
#include "engine/export/PdfSyntax.h"
#include "support/StringHelpers.h"

namespace orvelline::engine {
namespace {

using namespace pdf;

// Codes 1 to 254 stand for characters; the last one of a glyph font is its m (see glyphFontObjects).
constexpr size_t kCodesPerFont = 254;

// What each code of a font stands for, so that a reader can copy and search the text.
std::string UnicodeMap(const std::vector<char32_t>& characters) {
    std::string map =
        "/CIDInit/ProcSet findresource begin 12 dict begin begincmap/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)"
        "/Supplement 0>>def/CMapName/Adobe-Identity-UCS def/CMapType 2 def\n1 begincodespacerange <00><FF> "
        "endcodespacerange\n";
    constexpr size_t kAtOnce = 100;  // the most that one block may hold
    for (size_t first = 0; first < characters.size(); first += kAtOnce) {
        const size_t last = std::min(characters.size(), first + kAtOnce);
        map += std::to_string(last - first) + " beginbfchar\n";
        for (size_t i = first; i < last; ++i) {
            map += ToUtf8(u"<" + ToHex(static_cast<uint32_t>(i + 1), 2) + u"><" + Utf16Hex(characters[i]) + u">\n");
        }
        map += "endbfchar\n";
    }
    return map + "endcmap CMapName currentdict/CMap defineresource pop end end";
}

}  // namespace

std::optional<std::pair<int, char>> PdfDocument::codeIn(const OutlineFont* font, char32_t c) {
    // A character that the font lacks, or whose glyph is damaged, is remembered as well, for a damaged outline takes
    // longer to refuse than a whole one to read.
    const auto [known, added] = codes_.try_emplace({font, c});
    if (!added) return known->second;
    try {
        const uint32_t id = font->glyphOf(c);
        if (id == 0) return std::nullopt;
        auto last = std::find_if(glyphFonts_.rbegin(), glyphFonts_.rend(),
                                 [&](const GlyphFont& glyphFont) { return glyphFont.font == font; });
        const bool full = last == glyphFonts_.rend() || last->codes.size() == kCodesPerFont;
        size_t glyph = 0;
        if (!full) {
            glyph = static_cast<size_t>(std::ranges::find(last->glyphs, id, &Glyph::id) - last->glyphs.begin());
        }
        // Read before anything changes, since a damaged glyph throws.
        std::optional<Glyph> drawn;
        if (full || glyph == last->glyphs.size()) drawn = Glyph{id, font->advanceOf(id), font->outlineOf(id)};
        if (full) {
            glyphFonts_.push_back({font, {}, {}});
            last = glyphFonts_.rbegin();
        }
        if (drawn) last->glyphs.push_back(std::move(*drawn));
        last->codes.emplace_back(c, glyph);
        const std::pair<int, char> code{static_cast<int>(glyphFonts_.rend() - last - 1),
                                        static_cast<char>(last->codes.size())};
        return known->second = code;
    } catch (const std::bad_alloc&) {  // which says nothing of the font, and fails the document
        codes_.erase(known);
        throw;
    } catch (const std::exception&) {  // A damaged font, however it shows; the next font may have the glyph whole.
        return std::nullopt;
    }
}

std::optional<std::pair<int, char>> PdfDocument::codeOf(char32_t c, bool bold) {
    if (ownFonts_) {
        for (const OutlineFont* font : fonts_) {
            if (const auto code = codeIn(font, c)) return code;
        }
        return std::nullopt;
    }
    for (const FallbackFont* each : FallbackFonts(bold)) {
        const OutlineFont* font = each->get();
        if (!font) continue;
        if (const auto code = codeIn(font, c)) return code;
    }
    return std::nullopt;
}

// The glyphs are drawn in the font's own units, and take their colour from the text.
std::string PdfDocument::glyphFontObjects(size_t font, std::vector<std::string>& objects, Compressor& text,
                                          Compressor& outlines) const {
    const GlyphFont& glyphFont = glyphFonts_[font];
    const std::string name = "/G" + std::to_string(font + 1);
    std::string procedures;
    std::optional<GlyphOutline> bounds;
    for (size_t i = 0; i < glyphFont.glyphs.size(); ++i) {
        const Glyph& glyph = glyphFont.glyphs[i];
        const GlyphOutline& outline = glyph.outline;
        objects.push_back(outlines.stream(
            std::to_string(glyph.advance) + " 0 " +
            Operands({double(outline.left), double(outline.bottom), double(outline.right), double(outline.top)}) +
            "d1\n" + outline.path));
        procedures += "/g" + std::to_string(i + 1) + " " + std::to_string(objects.size()) + " 0 R";
        if (outline.path.empty()) continue;
        if (!bounds) bounds = outline;
        bounds->left = std::min(bounds->left, outline.left);
        bounds->bottom = std::min(bounds->bottom, outline.bottom);
        bounds->right = std::max(bounds->right, outline.right);
        bounds->top = std::max(bounds->top, outline.top);
    }
    std::string names;
    std::string widths;
    std::vector<char32_t> characters;
    for (const auto& [character, glyph] : glyphFont.codes) {
        names += "/g" + std::to_string(glyph + 1);
        widths += std::to_string(glyphFont.glyphs[glyph].advance) + " ";
        characters.push_back(character);
    }
    // Some readers guess the size of a Type 3 font's glyphs from the width of its m, and so the room between words.
    // An ideograph, twice as wide as an m, would have them take a space for no more than a gap between letters, so
    // each font carries an m of the usual width that no text uses.
    const int em = glyphFont.font->unitsPerEm();
    objects.push_back(outlines.stream(std::to_string(em * 3 / 5) + " 0 d0"));
    procedures += "/m " + std::to_string(objects.size()) + " 0 R";
    names += "/m";
    widths += std::to_string(em * 3 / 5);
    const GlyphOutline box = bounds.value_or(GlyphOutline{});
    const std::string boxOperands =
        Operands({double(box.left), double(box.bottom), double(box.right), double(box.top)});
    objects.push_back(text.stream(UnicodeMap(characters)));
    const size_t unicodeMap = objects.size();
    objects.push_back("<</Type/FontDescriptor/FontName" + name + "/Flags 4/FontBBox[" + boxOperands +
                      "]/ItalicAngle 0/Ascent " + std::to_string(box.top) + "/Descent " + std::to_string(box.bottom) +
                      "/CapHeight " + std::to_string(box.top) + "/StemV 80>>");
    const std::string scale = Decimal(1.0 / em, 8);
    objects.push_back("<</Type/Font/Subtype/Type3/Name" + name + "/FontBBox[" + boxOperands + "]/FontMatrix[" + scale +
                      " 0 0 " + scale + " 0 0]/CharProcs<<" + procedures + ">>/Encoding<</Type/Encoding/Differences[1" +
                      names + "]>>/FirstChar 1/LastChar " + std::to_string(glyphFont.codes.size() + 1) + "/Widths[" +
                      widths + "]/FontDescriptor " + std::to_string(objects.size()) + " 0 R/ToUnicode " +
                      std::to_string(unicodeMap) + " 0 R/Resources<<>>>>");
    return name + " " + std::to_string(objects.size()) + " 0 R";
}

}  // namespace orvelline::engine
