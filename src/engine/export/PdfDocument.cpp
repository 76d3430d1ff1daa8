#include "engine/export/PdfDocument.h"

#include <cmath>

#include "engine/export/CellText.h"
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

// What Windows-1252 has from 0x80 to 0x9F.
constexpr StringView kHighCharacters = u"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";

std::string Encode(StringView text) {
    std::string bytes;
    for (char16_t c : OnOneLine(text)) {
        if (IsWhitespace(c) || c == 0x202F) {
            bytes += ' ';
        } else if (c <= 0xFF) {
            bytes += static_cast<char>(c);
        } else if (const size_t high = kHighCharacters.find(c); high != StringView::npos) {
            bytes += static_cast<char>(0x80 + high);
        } else if ((c & 0xFC00) != 0xDC00) {  // One mark for a surrogate pair.
            bytes += '?';
        }
    }
    return bytes;
}

double WidthOf(std::string_view bytes, const TextStyle& style) {
    double thousandths = 0;
    for (char c : bytes) {
        thousandths += c >= ' ' && c <= '~' ? (style.bold ? kBoldWidths : kRegularWidths)[c - ' '] : kOtherWidth;
    }
    return thousandths * style.size / 1000;
}

std::string Literal(std::string_view bytes) {
    std::string literal = "(";
    for (char c : bytes) {
        if (c == '(' || c == ')' || c == '\\') literal += '\\';
        literal += c;
    }
    return literal + ")";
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

void PdfDocument::write(const Box& box, StringView text, const TextStyle& style) {
    if (text.empty()) return;
    const std::string bytes = Encode(text);
    const double width = WidthOf(bytes, style);
    const double narrowing = width > box.width ? std::max(0.01, box.width / width) : 1;
    const double spare = box.width - width * narrowing;
    const double left = box.x + (style.align == TextStyle::Align::Right    ? spare
                                 : style.align == TextStyle::Align::Centre ? spare / 2
                                                                           : 0);
    const double baseline = box.y + box.height / 2.0 + style.size * 0.35;
    sheets_.back().content += "BT " + Ink(style.colour) + (style.bold ? "/Bold " : "/Regular ") +
                              std::to_string(style.size) + " Tf " + Operands({narrowing, 0, 0, -1, left, baseline}) +
                              "Tm " + Literal(bytes) + " Tj ET\n";
}

std::string PdfDocument::bytes(StringView title) const {
    constexpr size_t kPageTree = 2;
    std::vector<std::string> objects{"<</Type/Catalog/Pages 3 0 R>>", "<</Title" + UnicodeLiteral(title) + ">>", "",
                                     Font("Helvetica"), Font("Helvetica-Bold")};
    std::string pages;
    for (const Sheet& sheet : sheets_) {
        objects.push_back("<</Length " + std::to_string(sheet.content.size()) + ">>\nstream\n" + sheet.content +
                          "\nendstream");
        objects.push_back("<</Type/Page/Parent 3 0 R/Contents " + std::to_string(objects.size()) + " 0 R/MediaBox[" +
                          Operands({0, 0, sheet.width * kPointsPerPixel, sheet.height * kPointsPerPixel}) + "]>>");
        pages += std::to_string(objects.size()) + " 0 R ";
    }
    objects[kPageTree] = "<</Type/Pages/Resources<</Font<</Regular 4 0 R/Bold 5 0 R>>>>/Count " +
                         std::to_string(sheets_.size()) + "/Kids[" + pages + "]>>";
    return Assemble(objects);
}

}  // namespace orvelline::engine
