#include "engine/export/PdfDocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <zlib.h>

#include "engine/export/CellText.h"
#include "engine/export/FallbackFonts.h"
#include "engine/export/PageRows.h"
#include "support/StringHelpers.h"

namespace orvelline::engine {
namespace {

constexpr double kPointsPerPixel = 0.75;
// Narrower than this, a text is hard to read: it is cut instead.
constexpr double kLeastNarrowing = 0.75;
// Codes 1 to 254 stand for characters; the last one of a glyph font is its m (see glyphFontObjects).
constexpr size_t kCodesPerFont = 254;

// The widths of Windows-1252 from the space on, regular then bold, in thousandths of the font's size, as Helvetica's
// metrics publish them. The codes that the code page leaves out, and DEL, which no text draws, have the width of a
// space.
constexpr int kWidths[2][0x100 - 0x20] = {
    {
        278,  278, 355, 556, 556, 889,  667,  191,  333, 333,  389, 584, 278,  333, 278, 278,  //
        556,  556, 556, 556, 556, 556,  556,  556,  556, 556,  278, 278, 584,  584, 584, 556,  //
        1015, 667, 667, 722, 722, 667,  611,  778,  722, 278,  500, 667, 556,  833, 722, 778,  //
        667,  778, 722, 667, 611, 722,  667,  944,  667, 667,  611, 278, 278,  278, 469, 556,  //
        333,  556, 556, 500, 556, 556,  278,  556,  556, 222,  222, 500, 222,  833, 556, 556,  //
        556,  556, 333, 500, 278, 556,  500,  722,  500, 500,  500, 334, 260,  334, 584, 278,  //
        556,  278, 222, 556, 333, 1000, 556,  556,  333, 1000, 667, 333, 1000, 278, 611, 278,  //
        278,  222, 222, 333, 333, 350,  556,  1000, 333, 1000, 500, 333, 944,  278, 500, 667,  //
        278,  333, 556, 556, 556, 556,  260,  556,  333, 737,  370, 556, 584,  333, 737, 333,  //
        400,  584, 333, 333, 333, 556,  537,  278,  333, 333,  365, 556, 834,  834, 834, 611,  //
        667,  667, 667, 667, 667, 667,  1000, 722,  667, 667,  667, 667, 278,  278, 278, 278,  //
        722,  722, 778, 778, 778, 778,  778,  584,  778, 722,  722, 722, 722,  667, 667, 611,  //
        556,  556, 556, 556, 556, 556,  889,  500,  556, 556,  556, 556, 278,  278, 278, 278,  //
        556,  556, 556, 556, 556, 556,  556,  584,  611, 556,  556, 556, 556,  500, 556, 500,  //
    },
    {
        278, 333, 474, 556, 556, 889,  722,  238,  333, 333,  389, 584, 278,  333, 278, 278,  //
        556, 556, 556, 556, 556, 556,  556,  556,  556, 556,  333, 333, 584,  584, 584, 611,  //
        975, 722, 722, 722, 722, 667,  611,  778,  722, 278,  556, 722, 611,  833, 722, 778,  //
        667, 778, 722, 667, 611, 722,  667,  944,  667, 667,  611, 333, 278,  333, 584, 556,  //
        333, 556, 611, 556, 611, 556,  333,  611,  611, 278,  278, 556, 278,  889, 611, 611,  //
        611, 611, 389, 556, 333, 611,  556,  778,  556, 556,  500, 389, 280,  389, 584, 278,  //
        556, 278, 278, 556, 500, 1000, 556,  556,  333, 1000, 667, 333, 1000, 278, 611, 278,  //
        278, 278, 278, 500, 500, 350,  556,  1000, 333, 1000, 556, 333, 944,  278, 500, 667,  //
        278, 333, 556, 556, 556, 556,  280,  556,  333, 737,  370, 556, 584,  333, 737, 333,  //
        400, 584, 333, 333, 333, 611,  556,  278,  333, 333,  365, 556, 834,  834, 834, 611,  //
        722, 722, 722, 722, 722, 722,  1000, 722,  667, 667,  667, 667, 278,  278, 278, 278,  //
        722, 722, 778, 778, 778, 778,  778,  584,  778, 722,  722, 722, 722,  667, 667, 611,  //
        556, 556, 556, 556, 556, 556,  889,  556,  556, 556,  556, 556, 278,  278, 278, 278,  //
        611, 611, 611, 611, 611, 611,  611,  584,  611, 611,  611, 611, 611,  556, 611, 556,  //
    },
};

// A number as a PDF knows it, which is never in exponent form, with at most `places` digits after the point.
std::string Decimal(double number, int places = 2) {
    uint64_t unit = 1;
    for (int i = 0; i < places; ++i) unit *= 10;
    // No length of a page comes near the limit, which only keeps a damaged font's numbers in range.
    const int64_t scaled = std::llround(std::clamp(number, -1e9, 1e9) * static_cast<double>(unit));
    const uint64_t magnitude = scaled < 0 ? -static_cast<uint64_t>(scaled) : static_cast<uint64_t>(scaled);
    char text[32];
    char* end = text;
    if (scaled < 0) *end++ = '-';
    end = std::to_chars(end, std::end(text), magnitude / unit).ptr;
    if (uint64_t fraction = magnitude % unit; fraction != 0) {
        *end++ = '.';
        for (uint64_t digit = unit / 10; fraction != 0; digit /= 10) {
            *end++ = static_cast<char>('0' + fraction / digit);
            fraction %= digit;
        }
    }
    return {text, end};
}

// Each with a space behind it.
std::string Operands(std::initializer_list<double> numbers) {
    std::string operands;
    for (double number : numbers) operands += Decimal(number) + " ";
    return operands;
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

std::string Ink(uint32_t colour) {
    return Operands({(colour >> 16) / 255.0, (colour >> 8 & 0xFF) / 255.0, (colour & 0xFF) / 255.0}) + "rg ";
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
    size_t length = 0;
    for (const std::string& object : objects) length += object.size() + 40;
    file.reserve(length + 20 * objects.size() + 100);
    const std::string size = std::to_string(objects.size() + 1);
    std::string places = "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (size_t i = 0; i < objects.size(); ++i) {
        const std::string offset = std::to_string(file.size());
        places += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
        file.append(std::to_string(i + 1)).append(" 0 obj\n").append(objects[i]).append("\nendobj\n");
    }
    return file + places + "trailer\n<</Size " + size + "/Root 1 0 R/Info 2 0 R>>\nstartxref\n" +
           std::to_string(file.size()) + "\n%%EOF\n";
}

}  // namespace

// Compresses streams one after another with one state of zlib's, which takes longer to set up than a small stream to
// compress.
class PdfDocument::Compressor {
public:
    // Text shrinks to a tenth with the quickest level, as the next levels take twice the time for a tenth less. The
    // numbers of outlines seldom repeat, and coding their characters alone is as small, in half the time.
    enum class Kind { Text, Outlines };

    explicit Compressor(Kind kind) {
        if (deflateInit2(&state_, Z_BEST_SPEED, Z_DEFLATED, 15, 8,
                         kind == Kind::Text ? Z_DEFAULT_STRATEGY : Z_HUFFMAN_ONLY) != Z_OK) {
            throw std::bad_alloc();
        }
    }
    Compressor(const Compressor&) = delete;
    ~Compressor() { deflateEnd(&state_); }

    std::string stream(std::string_view content) {
        const size_t bound = deflateBound(&state_, static_cast<uLong>(content.size()));
        if (packed_.size() < bound) packed_.resize(std::max(bound, 2 * packed_.size()));
        state_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
        state_.avail_in = static_cast<uInt>(content.size());
        state_.next_out = reinterpret_cast<Bytef*>(packed_.data());
        state_.avail_out = static_cast<uInt>(packed_.size());
        // With room for the bound, one call compresses it all.
        if (deflate(&state_, Z_FINISH) != Z_STREAM_END) throw std::bad_alloc();
        const std::string_view packed(packed_.data(), state_.total_out);
        deflateReset(&state_);
        std::string stream = "<</Length " + std::to_string(packed.size()) + "/Filter/FlateDecode>>\nstream\n";
        stream.reserve(stream.size() + packed.size() + 10);
        return stream.append(packed).append("\nendstream");
    }

private:
    z_stream state_{};
    std::string packed_;  // kept for the next stream
};

int HelveticaWidth(unsigned char byte, bool bold) { return kWidths[bold][byte < 0x20 ? 0 : byte - 0x20]; }

void PdfDocument::beginPage(int width, int height, int top) {
    sheets_.push_back({width, height, top,
                       Operands({kPointsPerPixel, 0, 0, -kPointsPerPixel, 0, height * kPointsPerPixel}) + "cm\n"});
}

void PdfDocument::fill(const Box& box, uint32_t colour) {
    Sheet& sheet = sheets_.back();
    sheet.content += Ink(colour);
    for (int length : {box.x, box.y - sheet.top, box.width, box.height}) sheet.content += std::to_string(length) + " ";
    sheet.content += "re f\n";
}

std::optional<std::pair<int, char>> PdfDocument::codeIn(const OutlineFont* font, char32_t c) {
    if (const auto known = codes_.find({font, c}); known != codes_.end()) return known->second;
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
        return codes_[{font, c}] = code;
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

std::vector<PdfDocument::Letter> PdfDocument::lettersOf(StringView text, bool bold) {
    std::vector<Letter> letters;
    const auto helvetica = [&](char byte, double advance) {
        letters.push_back({-1, byte, advance, double(HelveticaWidth(static_cast<unsigned char>(byte), bold))});
    };
    const String line = OnOneLine(text);
    for (size_t i = 0; i < line.size(); ++i) {
        char32_t c = line[i];
        if ((c & 0xFC00) == 0xD800 && i + 1 < line.size() && (line[i + 1] & 0xFC00) == 0xDC00) {
            c = 0x10000 + ((c - 0xD800) << 10) + (line[++i] - 0xDC00);
        } else if ((c & 0xF800) == 0xD800) {
            c = '?';  // a surrogate without its partner
        }
        if (c == 0xAD) continue;  // A soft hyphen shows only where a line breaks, which a PDF's text never does.
        if (c == 0x3000) {        // the ideographic space, as wide as an ideograph
            helvetica(' ', 1000);
        } else if (c <= 0xFFFF && (IsWhitespace(static_cast<char16_t>(c)) || c == 0x202F)) {
            helvetica(' ', HelveticaWidth(' ', bold));
        } else if (const std::optional<char> byte = ToWindows1252(c)) {
            helvetica(*byte, HelveticaWidth(static_cast<unsigned char>(*byte), bold));
        } else if (const auto code = codeOf(c, bold)) {
            const GlyphFont& font = glyphFonts_[code->first];
            const double advance =
                font.glyphs[font.codes[static_cast<unsigned char>(code->second) - 1].second].advance * 1000.0 /
                font.font->unitsPerEm();
            letters.push_back({code->first, code->second, advance, advance});
        } else {
            helvetica('?', HelveticaWidth('?', bold));
        }
    }
    return letters;
}

void PdfDocument::write(const Box& box, StringView text, const TextStyle& style) {
    std::vector<Letter> letters = lettersOf(text, style.bold);
    if (letters.empty()) return;
    const double perThousandth = style.size / 1000.0;
    double width = 0;
    for (const Letter& letter : letters) width += letter.advance * perThousandth;
    const double narrowing = width > box.width ? std::max(kLeastNarrowing, box.width / width) : 1;
    // What begins beyond the box is left out, and the letter that crosses its edge is cut there.
    const bool cut = width * narrowing > box.width;
    if (cut) {
        double reach = 0;
        size_t kept = 0;
        while (kept < letters.size() && reach < box.width) reach += letters[kept++].advance * perThousandth * narrowing;
        letters.resize(kept);
        if (letters.empty()) return;  // a box of no width
        width = box.width / narrowing;
    }
    const double spare = box.width - width * narrowing;
    const double left = box.x + (style.align == TextStyle::Align::Right    ? spare
                                 : style.align == TextStyle::Align::Centre ? spare / 2
                                                                           : 0);
    Sheet& sheet = sheets_.back();
    const double top = box.y - sheet.top;
    const double baseline = top + box.height / 2.0 + style.size * 0.35;
    std::string& content = sheet.content;
    if (cut) content += "q " + Operands({double(box.x), top, double(box.width), double(box.height)}) + "re W n ";
    content += "BT " + Ink(style.colour);
    for (size_t first = 0, last = 0; first < letters.size(); first = last) {
        const int font = letters[first].font;
        content += (font < 0 ? (style.bold ? "/Bold " : "/Regular ") : "/G" + std::to_string(font + 1) + " ") +
                   std::to_string(style.size) + " Tf ";
        if (first == 0) content += Operands({narrowing, 0, 0, -1, left, baseline}) + "Tm ";
        // Codes in strings, with the extra room after a letter that is wider than its glyph in between.
        std::vector<std::string> pieces{""};
        for (last = first; last < letters.size() && letters[last].font == font; ++last) {
            pieces.back() += letters[last].code;
            if (letters[last].advance != letters[last].shown) {
                pieces.push_back(Decimal(letters[last].shown - letters[last].advance));
                pieces.emplace_back();
            }
        }
        if (pieces.back().empty()) pieces.pop_back();
        const auto shown = [&](const std::string& codes) { return font < 0 ? Literal(codes) : HexLiteral(codes); };
        if (pieces.size() == 1) {
            content += shown(pieces.front()) + " Tj ";
        } else {
            content += "[";
            for (size_t i = 0; i < pieces.size(); ++i) content += (i % 2 == 0 ? shown(pieces[i]) : pieces[i]) + " ";
            content += "] TJ ";
        }
    }
    content += cut ? "ET Q\n" : "ET\n";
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

std::string PdfDocument::bytes(StringView title) const {
    constexpr size_t kPageTree = 2;
    std::vector<std::string> objects{"<</Type/Catalog/Pages 3 0 R>>", "<</Title" + UnicodeLiteral(title) + ">>", "",
                                     Font("Helvetica"), Font("Helvetica-Bold")};
    Compressor text(Compressor::Kind::Text);
    Compressor outlines(Compressor::Kind::Outlines);
    std::string pages;
    for (const Sheet& sheet : sheets_) {
        objects.push_back(text.stream(sheet.content));
        objects.push_back("<</Type/Page/Parent 3 0 R/Contents " + std::to_string(objects.size()) + " 0 R/MediaBox[" +
                          Operands({0, 0, sheet.width * kPointsPerPixel, sheet.height * kPointsPerPixel}) + "]>>");
        pages += std::to_string(objects.size()) + " 0 R ";
    }
    std::string fonts = "/Regular 4 0 R/Bold 5 0 R";
    for (size_t font = 0; font < glyphFonts_.size(); ++font) fonts += glyphFontObjects(font, objects, text, outlines);
    objects[kPageTree] = "<</Type/Pages/Resources<</Font<<" + fonts + ">>>>/Count " + std::to_string(sheets_.size()) +
                         "/Kids[" + pages + "]>>";
    return Assemble(objects);
}

}  // namespace orvelline::engine
