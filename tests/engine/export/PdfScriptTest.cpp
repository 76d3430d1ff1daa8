// A PDF shows every character of a report, whatever its script: what Helvetica lacks comes from the system's fonts.
#include <future>

#include "PdfReader.h"
#include "engine/export/PdfDocument.h"

namespace orvelline::test {
namespace {

using engine::PdfDocument;
using testing::HasSubstr;
using testing::Not;

// Builds PDFs in several scripts and checks them in two ways: by searching the inflated bytes for
// fonts, character maps and text operators, and, except on Windows, by reading the file back for
// its text and dark pixels. Some tests export a whole report, while others draw on a PdfDocument,
// where a page must begin before text is written and bytes ends the work. Several skip where the
// system has no fallback font.
std::string EveryBranch() {
    PdfDocument pdf;
    pdf.beginPage(400, 400);
    int top = 0;
    for (const char* branch : kBranches) pdf.write({0, top += 40, 400, 40}, FromUtf8(branch), {20, true, 0});
    return pdf.bytes(u"Branches");
}

TEST(Pdf, CarriesTheGlyphsOfEveryScript) {
    if (!HasSystemFonts()) GTEST_SKIP() << "The system has none of the fonts looked for.";
    const std::string pdf = Inflated(Exported(u"offices"));
    EXPECT_THAT(pdf, HasSubstr("/Subtype/Type3"));
    for (const char* branch : kBranches) {
        for (char16_t unit : FromUtf8(branch)) {
            // Each UTF-16 unit is sought as the target of a character map's line, so 東 must appear
            // as ><6771>.
            EXPECT_THAT(pdf, HasSubstr(ToUtf8(u"><" + ToHex(unit, 4) + u">\n"))) << branch;
        }
    }
    // The surrogate pair of U+20BB7 must stay together in one entry, for neither half is a
    // character.
    EXPECT_THAT(pdf, HasSubstr("><D842DFB7>\n")) << "a character beyond the first plane";
    EXPECT_THAT(pdf, HasSubstr("(Z\xFCrich) Tj")) << "Windows-1252 stays in Helvetica";
}

TEST(Pdf, KeepsLatinTextInHelveticaAlone) {
    const ScratchFolder folder;
    folder.write(u"latin.json", R"({"title": "Caf\u00e9s", "table": "T", "data": "latin.csv",
        "fields": [{"name": "Name", "type": "text"}, {"name": "Sum", "type": "currency"}], "totals": ["Sum"]})");
    // The literal breaks before abc because a hex escape would take those letters as further
    // digits.
    folder.write(u"latin.csv",
                 "Name,Sum\nZ\xC3\xBCrich \xE2\x80\x9C"
                 "abc\xE2\x80\x9D,1\n\xC3\x86sir \xE2\x82\xAC,2\n");
    const std::string pdf = Inflated(Exported(u"latin", folder.path()));
    EXPECT_EQ(pdf.find("/Type3"), std::string::npos);
    EXPECT_THAT(pdf, HasSubstr("(Z\xFCrich \x93"
                               "abc\x94) Tj ET"));
}

TEST(Pdf, ThreadsDrawTheSameFromTheFontsThatTheyShare) {
    // The async policy forces a second thread; the default could defer the work until get, and
    // nothing would run side by side.
    auto other = std::async(std::launch::async, EveryBranch);
    const std::string mine = EveryBranch();
    EXPECT_EQ(other.get(), mine);
}

TEST(Pdf, MarksWhatNoFontHasAndALoneSurrogate) {
    PdfDocument pdf;
    pdf.beginPage(200, 40);
    // Five characters cannot be drawn: a lone high surrogate, a private-use character of the last
    // plane, a lone low surrogate and two noncharacters. Each gives one question mark, even the
    // one that takes two units.
    pdf.write({0, 0, 200, 40},
              u"a\xD800"
              u"b\U0010FFFDc\xDC00"
              u"d\uFFFFe\uFDD0",
              {});
    EXPECT_THAT(Inflated(pdf.bytes(u"Marks")), HasSubstr("(a?b?c?d?e?) Tj ET"));
}

#ifndef _WIN32

TEST(Pdf, ReadsBackAndDrawsEveryScript) {
    for (const char* branch : kBranches) {
        PdfDocument pdf;
        pdf.beginPage(400, 60);
        pdf.write({10, 10, 380, 40}, FromUtf8(branch), {24, false, 0});
        const PdfReader reader(pdf.bytes(u"One"));
        EXPECT_THAT(reader.text(), HasSubstr(branch));
        // A stroke or two for each character would be a dot or a mark, not a glyph.
        EXPECT_GT(reader.ink(), 25 * static_cast<int>(FromUtf8(branch).size())) << branch;
    }
}

TEST(Pdf, ShowsEveryNameOfTheReport) {
    const std::string text = PdfReader(Exported(u"offices")).text();
    for (const char* name : {"東京支店", "北京分公司", "서울지점", "Αθήνα", "Москва", "吉田 𠮷子", "山本 みどり",
                             "王伟", "김 민준", "Νίκος Παπαδόπουλος", "Иван Петров", "Zoë Müller"}) {
        EXPECT_THAT(text, HasSubstr(name));
    }
    EXPECT_THAT(text, Not(HasSubstr("?")));
}

// A reader copies and finds each character as it was written, though the font draws some of them alike.
TEST(Pdf, GivesEachCharacterACodeOfItsOwn) {
    const engine::OutlineFont tiny = Fixture(u"tiny-1000.ttf");
    PdfDocument own({&tiny});
    own.beginPage(300, 60);
    own.write({10, 10, 280, 40}, u"A\u4E2D\u4E2E\u4E2D", {24, false, 0});
    const std::string pdf = own.bytes(u"Alike");
    EXPECT_THAT(PdfReader(pdf).text(), HasSubstr("A中丮中"));
    // Codes 1 and 2 both name g1, so the outline is shared while the codes still map back to
    // different characters. The second U+4E2D reuses its code.
    EXPECT_THAT(Inflated(pdf), HasSubstr("/Differences[1/g1/g1/m]")) << "one outline for the two ideographs";
    if (!HasSystemFonts()) GTEST_SKIP() << "The system has none of the fonts looked for.";
    PdfDocument system;
    system.beginPage(400, 60);
    system.write({10, 10, 380, 40}, u"胊朐 肦朌 脁朓", {24, false, 0});
    EXPECT_THAT(PdfReader(system.bytes(u"Alike")).text(), HasSubstr("胊朐 肦朌 脁朓"));
    // Every seventh ideograph of the first block, over many fonts of the file, each row read back as it was written.
    PdfDocument many;
    many.beginPage(700, 20 * 62);
    std::vector<String> rows(60);
    // This gives 2986 characters, 50 to a row: i ends at 2985, which falls in row 59, so the 60
    // rows suffice and the last holds 36.
    for (size_t i = 0; 0x4E00 + 7 * i < 0x9FA5; ++i) rows[i / 50] += static_cast<char16_t>(0x4E00 + 7 * i);
    for (size_t row = 0; row < rows.size(); ++row) many.write({10, 20 * static_cast<int>(row), 680, 20}, rows[row], {});
    const std::string text = PdfReader(many.bytes(u"Many")).text();
    for (const String& row : rows) EXPECT_THAT(text, HasSubstr(ToUtf8(row) + "\n"));
}

TEST(Pdf, KeepsTheSpacesBetweenWords) {
    if (!HasSystemFonts()) GTEST_SKIP() << "The system has none of the fonts looked for.";
    for (const char* words :
         {"中国 北京", "대한민국 서울", "Ωμέγα Δέλτα Ψ", "東京支店 Zoë Müller 北京", "Иван Петров"}) {
        for (const bool bold : {false, true}) {
            PdfDocument pdf;
            pdf.beginPage(500, 60);
            pdf.write({10, 10, 480, 40}, FromUtf8(words), {11, bold, 0});
            const PdfReader reader(pdf.bytes(u"Words"));
            EXPECT_THAT(reader.text(), HasSubstr(words)) << (bold ? "bold" : "");
            // Raw mode follows the order of the content stream and the default the layout on the
            // page, so the spaces must survive both.
            EXPECT_THAT(reader.text(true), HasSubstr(words)) << (bold ? "bold, raw" : "raw");
        }
    }
}

#endif

}  // namespace
}  // namespace orvelline::test
