#include "engine/export/PdfDocument.h"

#include <algorithm>
#include <cmath>

#include "engine/export/CellText.h"
#include "engine/export/FallbackFonts.h"
#include "engine/export/PageRows.h"
#include "support/StringHelpers.h"

namespace orvelline::engine {
namespace {

constexpr double kPointsPerPixel = 0.75;

// The widths of the printable ASCII characters, in thousandths of the font's size.
constexpr int kRegularWidths[] = {278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
                                  556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
                                  1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
                                  667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
                                  333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
                                  556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
constexpr int kBoldWidths[] = {278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
                               556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
                               975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
                               667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
                               333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
                               611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};
constexpr int kOtherWidth = 600;

int HelveticaWidth(char c, bool bold) {
    return c >= ' ' && c <= '~' ? (bold ? kBoldWidths : kRegularWidths)[c - ' '] : kOtherWidth;
}

std::string Literal(std::string_view bytes) {
    std::string literal = "(";
    for (char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') literal += '\\';
        literal += c;
    }
    return literal + ")";
}

std::string HexLiteral(std::string_view bytes) {
    String hex = u"<";
    for (char c : bytes) hex += ToHex(static_cast<unsigned char>(c), 2);
    return ToUtf8(hex + u">");
}

std::string UnicodeLiteral(StringView text) {
    String hex = u"<FEFF";
    for (char16_t c : text) hex += ToHex(c, 4);
    return ToUtf8(hex + u">");
}

// Each with a space behind it. A PDF knows no exponent, which these numbers are too tame to need.
std::string Operands(std::initializer_list<double> numbers) {
    std::string operands;
    for (double number : numbers) {
        const double rounded = std::round(number * 100) / 100;
        operands +=
            (rounded == std::trunc(rounded) ? std::to_string(static_cast<int64_t>(rounded)) : NumberText(rounded)) +
            " ";
    }
    return operands;
}

std::string Ink(uint32_t colour) {
    return Operands({(colour >> 16) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour & 0xFF) / 255.0}) + "rg ";
}

std::string Stream(std::string_view content) {
    return "<</Length " + std::to_string(content.size()) + ">>\nstream\n" + std::string(content) + "\nendstream";
}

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
            const char32_t c = characters[i];
            const String units =
                c < 0x10000 ? ToHex(c, 4) : ToHex(0xD800 + ((c - 0x10000) >> 10), 4) + ToHex(0xDC00 + (c & 0x3FF), 4);
            map += ToUtf8(u"<" + ToHex(static_cast<uint32_t>(i + 1), 2) + u"><" + units + u">\n");
        }
        map += "endbfchar\n";
    }
    return map + "endcmap CMapName currentdict/CMap defineresource pop end end";
}

std::string Font(const char* name) {
    return std::string("<</Type/Font/Subtype/Type1/BaseFont/") + name + "/Encoding/WinAnsiEncoding>>";
}

// Objects are numbered from 1. The first is the catalogue, and the second tells about the document.
std::string Assemble(const std::vector<std::string>& objects) {
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    const std::string size = std::to_string(objects.size() + 1);
    std::string places = "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (size_t i = 0; i < objects.size(); ++i) {
        const std::string offset = std::to_string(file.size());
        places += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
        file += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    return file + places + "trailer\n<</Size " + size + "/Root 1 0 R/Info 2 0 R>>\nstartxref\n" +
           std::to_string(file.size()) + "\n%%EOF\n";
}

}  // namespace

void PdfDocument::beginPage(int width, int height) {
    sheets_.push_back(
        {width, height, Operands({kPointsPerPixel, 0, 0, -kPointsPerPixel, 0, height * kPointsPerPixel}) + "cm\n"});
}

void PdfDocument::fill(const Box& box, uint32_t colour) {
    sheets_.back().content += Ink(colour);
    for (int length : {box.x, box.y, box.width, box.height}) sheets_.back().content += std::to_string(length) + " ";
    sheets_.back().content += "re f\n";
}

std::optional<std::pair<int, char>> PdfDocument::codeOf(char32_t c, bool bold) {
    for (const FallbackFont* each : FallbackFonts(bold)) {
        const OutlineFont* font = each->get();
        if (!font) continue;
        try {
            const uint32_t glyph = font->glyphOf(c);
            if (glyph == 0) continue;
            if (const auto known = codes_.find({font, glyph}); known != codes_.end()) return known->second;
            Glyph drawn{c, font->advanceOf(glyph), font->outlineOf(glyph)};
            auto last = std::find_if(glyphFonts_.rbegin(), glyphFonts_.rend(),
                                     [&](const GlyphFont& glyphFont) { return glyphFont.font == font; });
            if (last == glyphFonts_.rend() || last->glyphs.size() == 255) {
                glyphFonts_.push_back({font, {}});
                last = glyphFonts_.rbegin();
            }
            last->glyphs.push_back(std::move(drawn));
            const std::pair<int, char> code{static_cast<int>(glyphFonts_.rend() - last - 1),
                                            static_cast<char>(last->glyphs.size())};
            return codes_[{font, glyph}] = code;
        } catch (const FontDamaged&) {  // The next font may have it whole.
        }
    }
    return std::nullopt;
}

std::vector<PdfDocument::Run> PdfDocument::runsOf(StringView text, bool bold) {
    std::vector<Run> runs;
    const auto add = [&](int font, char code, double thousandths) {
        if (runs.empty() || runs.back().font != font) runs.push_back({font, "", 0});
        runs.back().codes += code;
        runs.back().thousandths += thousandths;
    };
    const String line = OnOneLine(text);
    for (size_t i = 0; i < line.size(); ++i) {
        char32_t c = line[i];
        if ((c & 0xFC00) == 0xD800 && i + 1 < line.size() && (line[i + 1] & 0xFC00) == 0xDC00) {
            c = 0x10000 + ((c - 0xD800) << 10) + (line[++i] - 0xDC00);
        } else if ((c & 0xF800) == 0xD800) {
            c = '?';  // a surrogate without its partner
        }
        if (c <= 0xFFFF && (IsWhitespace(static_cast<char16_t>(c)) || c == 0x202F)) {
            add(-1, ' ', HelveticaWidth(' ', bold));
        } else if (const std::optional<char> byte = ToWindows1252(c)) {
            add(-1, *byte, HelveticaWidth(*byte, bold));
        } else if (const auto code = codeOf(c, bold)) {
            const GlyphFont& font = glyphFonts_[code->first];
            add(code->first, code->second,
                font.glyphs[static_cast<unsigned char>(code->second) - 1].advance * 1000.0 / font.font->unitsPerEm());
        } else {
            add(-1, '?', HelveticaWidth('?', bold));
        }
    }
    return runs;
}

void PdfDocument::write(const Box& box, StringView text, const TextStyle& style) {
    if (text.empty()) return;
    const std::vector<Run> runs = runsOf(text, style.bold);
    double width = 0;
    for (const Run& run : runs) width += run.thousandths * style.size / 1000;
    const double narrowing = width > box.width ? std::max(0.01, box.width / width) : 1;
    const double spare = box.width - width * narrowing;
    const double left = box.x + (style.align == TextStyle::Align::Right    ? spare
                                 : style.align == TextStyle::Align::Centre ? spare / 2
                                                                           : 0);
    const double baseline = box.y + box.height / 2.0 + style.size * 0.35;
    std::string& content = sheets_.back().content;
    content += "BT " + Ink(style.colour);
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        content += (run.font < 0 ? (style.bold ? "/Bold " : "/Regular ") : "/G" + std::to_string(run.font + 1) + " ") +
                   std::to_string(style.size) + " Tf ";
        if (i == 0) content += Operands({narrowing, 0, 0, -1, left, baseline}) + "Tm ";
        content += (run.font < 0 ? Literal(run.codes) : HexLiteral(run.codes)) + " Tj ";
    }
    content += "ET\n";
}

// The glyphs are drawn in the font's own units, and take their colour from the text.
std::string PdfDocument::glyphFontObjects(size_t font, std::vector<std::string>& objects) const {
    const GlyphFont& glyphFont = glyphFonts_[font];
    std::string procedures;
    std::string names;
    std::string widths;
    std::vector<char32_t> characters;
    GlyphOutline bounds;
    for (size_t i = 0; i < glyphFont.glyphs.size(); ++i) {
        const Glyph& glyph = glyphFont.glyphs[i];
        const GlyphOutline& outline = glyph.outline;
        objects.push_back(Stream(
            std::to_string(glyph.advance) + " 0 " +
            Operands({double(outline.left), double(outline.bottom), double(outline.right), double(outline.top)}) +
            "d1\n" + outline.path));
        const std::string name = "/g" + std::to_string(i + 1);
        procedures += name + " " + std::to_string(objects.size()) + " 0 R";
        names += name;
        widths += std::to_string(glyph.advance) + " ";
        characters.push_back(glyph.character);
        bounds.left = std::min(bounds.left, outline.left);
        bounds.bottom = std::min(bounds.bottom, outline.bottom);
        bounds.right = std::max(bounds.right, outline.right);
        bounds.top = std::max(bounds.top, outline.top);
    }
    objects.push_back(Stream(UnicodeMap(characters)));
    const std::string scale = NumberText(1.0 / glyphFont.font->unitsPerEm());
    objects.push_back("<</Type/Font/Subtype/Type3/FontBBox[" +
                      Operands({double(bounds.left), double(bounds.bottom), double(bounds.right), double(bounds.top)}) +
                      "]/FontMatrix[" + scale + " 0 0 " + scale + " 0 0]/CharProcs<<" + procedures +
                      ">>/Encoding<</Type/Encoding/Differences[1" + names + "]>>/FirstChar 1/LastChar " +
                      std::to_string(glyphFont.glyphs.size()) + "/Widths[" + widths + "]/ToUnicode " +
                      std::to_string(objects.size()) + " 0 R/Resources<<>>>>");
    return "/G" + std::to_string(font + 1) + " " + std::to_string(objects.size()) + " 0 R";
}

std::string PdfDocument::bytes(StringView title) const {
    constexpr size_t kPageTree = 2;
    std::vector<std::string> objects{"<</Type/Catalog/Pages 3 0 R>>", "<</Title" + UnicodeLiteral(title) + ">>", "",
                                     Font("Helvetica"), Font("Helvetica-Bold")};
    std::string pages;
    for (const Sheet& sheet : sheets_) {
        objects.push_back(Stream(sheet.content));
        objects.push_back("<</Type/Page/Parent 3 0 R/Contents " + std::to_string(objects.size()) + " 0 R/MediaBox[" +
                          Operands({0, 0, sheet.width * kPointsPerPixel, sheet.height * kPointsPerPixel}) + "]>>");
        pages += std::to_string(objects.size()) + " 0 R ";
    }
    std::string fonts = "/Regular 4 0 R/Bold 5 0 R";
    for (size_t font = 0; font < glyphFonts_.size(); ++font) fonts += glyphFontObjects(font, objects);
    objects[kPageTree] = "<</Type/Pages/Resources<</Font<<" + fonts + ">>>>/Count " + std::to_string(sheets_.size()) +
                         "/Kids[" + pages + "]>>";
    return Assemble(objects);
}

}  // namespace orvelline::engine
