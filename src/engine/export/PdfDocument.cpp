#include "engine/export/PdfDocument.h"

#include <algorithm>
#include <cmath>

#include "engine/export/PageRows.h"
#include "engine/export/PdfSyntax.h"
#include "support/StringHelpers.h"

namespace orvelline::engine {
namespace {

using namespace pdf;

constexpr double kPointsPerPixel = 0.75;
// Narrower than this, a text is hard to read: it is cut instead.
constexpr double kLeastNarrowing = 0.75;

}  // namespace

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

std::string PdfDocument::bytes(StringView title) const {
    constexpr size_t kPageTree = 2;
    std::vector<std::string> objects{"<</Type/Catalog/Pages 3 0 R>>", "<</Title" + UnicodeLiteral(title) + ">>", "",
                                     StandardFont("Helvetica"), StandardFont("Helvetica-Bold")};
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
