#include "engine/export/PdfDocument.h"

#include <algorithm>
#include <cmath>

#include "engine/export/PdfSyntax.h"
#include "support/StringHelpers.h"

namespace orvelline::engine {
namespace {

using namespace pdf;

constexpr double kPointsPerPixel = 0.75;
// Smaller than this, in pixels, a value is hard to read: marks stand in its place.
constexpr double kLeastSize = 7;

// The width of a space of typography, in thousandths of an em; none for any other character. Those that are defined
// by another character's width take Helvetica's.
int SpaceWidth(char32_t c, bool bold) {
    switch (c) {
        case 0x2000:
        case 0x2002: return 500;  // en
        case 0x2001:
        case 0x2003:
        case 0x3000: return 1000;  // em, and the ideographic space, as wide as an ideograph
        case 0x2004: return 333;
        case 0x2005: return 250;
        case 0x2006: return 167;
        case 0x2007: return HelveticaWidth('0', bold);  // the figure space
        case 0x2008: return HelveticaWidth('.', bold);  // the punctuation space
        case 0x2009: return 200;                        // thin
        case 0x200A: return 100;                        // hair
        default: break;
    }
    if (c == 0x202F || (c <= 0xFFFF && IsWhitespace(static_cast<char16_t>(c)))) return HelveticaWidth(' ', bold);
    return 0;
}

// Rounded towards zero, so that what a reader draws from it stays inside what was measured.
double RoundedDown(double number, int places) {
    const double unit = std::pow(10.0, places);
    return std::floor(number * unit) / unit;
}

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

// A character that Helvetica draws: a space, at its own width, or one of Windows-1252.
std::optional<PdfDocument::Letter> PdfDocument::helveticaLetterOf(char32_t c, bool bold) {
    const auto letter = [&](char32_t character, char byte, double advance) {
        return Letter{-1, byte, advance, double(HelveticaWidth(static_cast<unsigned char>(byte), bold)), character};
    };
    if (const int space = SpaceWidth(c, bold)) return letter(U' ', ' ', space);
    if (const std::optional<char> byte = ToWindows1252(c)) {
        return letter(c, *byte, HelveticaWidth(static_cast<unsigned char>(*byte), bold));
    }
    return std::nullopt;
}

const PdfDocument::LatinLetters& PdfDocument::latinLetters() {
    static const LatinLetters kLatin = [] {
        LatinLetters latin;
        for (bool bold : {false, true}) {
            // The controls among them, which the code page lacks, reach no letter: a text has them as spaces.
            for (char32_t c = 0; c < 0x100; ++c) latin[bold][c] = helveticaLetterOf(c, bold).value_or(Letter{});
        }
        return latin;
    }();
    return kLatin;
}

const PdfDocument::Letter& PdfDocument::letterOf(char32_t c, bool bold) {
    const auto [known, added] = letters_[bold].try_emplace(c);
    if (!added) return known->second;
    Letter& letter = known->second;
    try {
        if (const std::optional<Letter> helvetica = helveticaLetterOf(c, bold)) {
            letter = *helvetica;
        } else if (const auto code = codeOf(c, bold)) {
            const GlyphFont& font = glyphFonts_[code->first];
            const double advance =
                font.glyphs[font.codes[static_cast<unsigned char>(code->second) - 1].second].advance * 1000.0 /
                font.font->unitsPerEm();
            letter = {code->first, code->second, advance, advance, c};
        } else {
            letter = *helveticaLetterOf(U'?', bold);
        }
    } catch (...) {  // which fails the document, but must not leave the character as an empty letter
        letters_[bold].erase(known);
        throw;
    }
    return letter;
}

template <typename Visit>
void PdfDocument::forEachLetter(StringView text, bool bold, Visit visit) {
    const LatinLetters& latin = latinLetters();
    for (size_t i = 0; i < text.size();) {
        const char32_t read = NextCodePoint(text, i);
        // A control character would break the line, and a surrogate without its partner is no character.
        const char32_t c = IsControlCharacter(read) ? U' ' : IsSurrogate(read) ? U'?' : read;
        if (c == 0xAD) continue;  // A soft hyphen shows only where a line breaks, which a PDF's text never does.
        visit(c < 0x100 ? latin[bold][c] : letterOf(c, bold));
    }
}

std::vector<PdfDocument::Letter> PdfDocument::lettersOf(StringView text, bool bold) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    forEachLetter(text, bold, [&](const Letter& letter) { letters.push_back(letter); });
    return letters;
}

double PdfDocument::widthOf(StringView text, const TextStyle& style) {
    double width = 0;
    forEachLetter(text, style.bold, [&](const Letter& letter) { width += letter.advance; });
    return width * style.size / 1000;
}

void PdfDocument::write(const Box& box, StringView text, const TextStyle& style) {
    std::vector<Letter> letters = lettersOf(text, style.bold);
    if (letters.empty() || box.width <= 0) return;
    const auto widthAt = [&](double size) {
        double width = 0;
        for (const Letter& letter : letters) width += letter.advance;
        return width * size / 1000;
    };
    const auto helvetica = [&](char byte) {
        const double advance = HelveticaWidth(static_cast<unsigned char>(byte), style.bold);
        return Letter{-1, byte, advance, advance, FromWindows1252(static_cast<unsigned char>(byte))};
    };
    double size = style.size;
    double narrowing = std::min(1.0, box.width / widthAt(size));
    if (narrowing < kLeastNarrowing && style.neverCut) {
        // A value is written smaller while it stays readable, and beyond that as marks that fill the box, which no
        // one takes for the value.
        size = RoundedDown(size * narrowing / kLeastNarrowing, 2);
        narrowing = kLeastNarrowing;
        if (size < kLeastSize) {
            size = style.size;
            narrowing = 1;
            const double mark = HelveticaWidth('#', style.bold) * size / 1000;
            letters.assign(static_cast<size_t>(box.width / mark), helvetica('#'));
        }
    } else if (narrowing < kLeastNarrowing) {
        // A text keeps the letters that fit whole, and an ellipsis shows that the rest is left out.
        narrowing = kLeastNarrowing;
        const Letter ellipsis = helvetica('\x85');
        const double room = box.width / narrowing * 1000 / size - ellipsis.advance;
        double reach = 0;
        size_t kept = 0;
        while (kept < letters.size() && reach + letters[kept].advance <= room) reach += letters[kept++].advance;
        while (kept > 0 && letters[kept - 1].character == U' ') --kept;
        letters.resize(kept);
        if (room >= 0) letters.push_back(ellipsis);
    }
    if (letters.empty()) return;
    narrowing = RoundedDown(narrowing, 4);
    const double spare = box.width - widthAt(size) * narrowing;
    const double left = box.x + (style.align == TextStyle::Align::Right    ? spare
                                 : style.align == TextStyle::Align::Centre ? spare / 2
                                                                           : 0);
    Sheet& sheet = sheets_.back();
    const double top = box.y - sheet.top;
    const double baseline = top + box.height / 2.0 + size * 0.35;
    std::string& content = sheet.content;
    content += "BT " + Ink(style.colour);
    for (size_t first = 0, last = 0; first < letters.size(); first = last) {
        const int font = letters[first].font;
        content += (font < 0 ? (style.bold ? "/Bold " : "/Regular ") : "/G" + std::to_string(font + 1) + " ") +
                   Decimal(size) + " Tf ";
        if (first == 0) content += Operands({narrowing, 0, 0, -1, left, baseline}, 4) + "Tm ";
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
    content += "ET\n";
}

std::string PdfDocument::bytes(StringView title, const TextStyle& style) {
    constexpr size_t kPageTree = 2;
    std::vector<char32_t> shown;
    for (const Letter& letter : lettersOf(title, style.bold)) shown.push_back(letter.character);
    std::vector<std::string> objects{"<</Type/Catalog/Pages 3 0 R>>", "<</Title" + UnicodeLiteral(shown) + ">>", "",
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
