// The fonts that a PDF draws from: Helvetica's measures, and system fonts of any form, whole or damaged.
#include <regex>

#include "PdfReader.h"
#include "engine/export/PdfDocument.h"
#include "platform/Fonts.h"

namespace orvelline::test {
namespace {

using engine::PdfDocument;
using testing::HasSubstr;
using testing::Not;

// Each against the advance that Liberation Sans, made to Helvetica's measure, gives its character, but for the four
// in which it follows another measure: the macron, plus-minus, micro and division signs.
TEST(Pdf, MeasuresWindows1252AsHelveticaDoes) {
    for (const bool bold : {false, true}) {
        const std::optional<String> path =
            SystemFontFile(bold ? u"LiberationSans-Bold.ttf" : u"LiberationSans-Regular.ttf");
        if (!path) GTEST_SKIP() << "The system lacks the font.";
        std::string bytes;
        ASSERT_EQ(ReadWholeFile(*path, bytes), S_OK);
        const engine::OutlineFont font(std::move(bytes), 0);
        for (int byte = 0x20; byte <= 0xFF; ++byte) {
            const char16_t c = FromWindows1252(static_cast<unsigned char>(byte));
            if (c == 0x7F || (c >= 0x80 && c <= 0x9F)) continue;  // nothing that the code page draws
            if (c == 0xAF || c == 0xB1 || c == 0xB5 || c == 0xF7) continue;
            const int advance = font.advanceOf(font.glyphOf(c)) * 1000 / font.unitsPerEm();
            EXPECT_NEAR(engine::HelveticaWidth(static_cast<unsigned char>(byte), bold), advance, 1)
                << ToUtf8(ToHex(c, 4)) << (bold ? " bold" : "");
        }
    }
}

// A font file that ends early or points outside itself is refused, or its glyphs are, and nothing else is read.
TEST(Pdf, RefusesADamagedFont) {
    const std::optional<String> path = SystemFontFile(u"LiberationSans-Regular.ttf");
    if (!path) GTEST_SKIP() << "The system lacks the font.";
    std::string whole;
    ASSERT_EQ(ReadWholeFile(*path, whole), S_OK);
    std::vector<std::string> damaged;
    for (size_t length : {size_t{0}, size_t{11}, size_t{400}, whole.size() / 3, whole.size() * 2 / 3}) {
        damaged.push_back(whole.substr(0, length));
    }
    for (size_t at = 12; at < 400; at += 16) {  // the offsets and lengths of the tables
        damaged.push_back(whole);
        damaged.back()[at] = '\xFF';
    }
    // Fonts of compact outlines, whose tables of offsets are damaged byte by byte.
    for (const char16_t* name : {u"tiny.otf", u"tiny-cid.otf"}) {
        const std::string compact = FixtureBytes(name);
        for (size_t at = compact.find(std::string_view("\x01\x00\x04\x04", 4)); at < compact.size(); ++at) {
            damaged.push_back(compact);
            damaged.back()[at] = '\xFF';
        }
    }
    int refused = 0;
    for (const std::string& bytes : damaged) {
        try {
            const engine::OutlineFont font(bytes, 0);
            for (char32_t c : {U'A', U'\u03A9', U'\u0416', U'\u4E2D'}) font.outlineOf(font.glyphOf(c));
        } catch (const engine::FontDamaged&) {
            ++refused;
        }
    }
    EXPECT_GE(refused, 50);
}

#ifndef _WIN32

TEST(Pdf, DrawsFontsOfAnySizeOfEm) {
    for (const char16_t* name : {u"tiny-2000.ttf", u"tiny-16384.ttf", u"tiny.otf", u"tiny-cid.otf"}) {
        const engine::OutlineFont tiny = Fixture(name);
        PdfDocument pdf({&tiny});
        pdf.beginPage(200, 60);
        pdf.write({10, 10, 180, 40}, u"A\u4E2D", {24, false, 0});
        const std::string bytes = pdf.bytes(u"Em");
        EXPECT_FALSE(std::regex_search(Inflated(bytes), std::regex(R"((^|[\s\[])-?[0-9.]+[eE][-+]?[0-9])")))
            << ToUtf8(name);
        const PdfReader reader(bytes);
        EXPECT_THAT(reader.text(), HasSubstr("A中")) << ToUtf8(name);
        // The A, and a square of 0.6 em at 18 points less what its notch takes.
        EXPECT_GT(reader.ink(), 120) << ToUtf8(name);
    }
}

// One without its font dictionaries, and one whose glyph has more points than any character needs. Each font is asked
// for the glyph once, however often the document draws it and in whichever style.
TEST(Pdf, AsksTheNextFontWhenOneIsDamaged) {
    for (const char16_t* name : {u"tiny-no-dictionaries.otf", u"tiny-dense.ttf"}) {
        const engine::OutlineFont whole = Fixture(u"tiny-1000.ttf");
        const engine::OutlineFont damaged = Fixture(name);
        PdfDocument pdf({&damaged, &whole});
        pdf.beginPage(200, 120);
        for (int row = 0; row < 4; ++row) {
            pdf.write({10, 10 + 25 * row, 180, 25}, u"\u4E2D\u4E2D", {16, row % 2 == 1, 0});
        }
        const PdfReader reader(pdf.bytes(u"Damaged"));
        EXPECT_THAT(reader.text(), HasSubstr("中中")) << ToUtf8(name);
        EXPECT_GT(reader.ink(), 100) << ToUtf8(name);
        EXPECT_EQ(damaged.outlinesRead(), 1U) << ToUtf8(name);
        EXPECT_EQ(whole.outlinesRead(), 1U) << ToUtf8(name);
    }
}

#endif

}  // namespace
}  // namespace orvelline::test
