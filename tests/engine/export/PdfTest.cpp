// A PDF shows every character of a report, whatever its script: what Helvetica lacks comes from the system's fonts.
#include <algorithm>
#include <cstdio>
#include <future>
#include <numeric>
#include <regex>

#include "PdfFile.h"
#include "contracts/ReportSource.h"
#include "engine/export/FallbackFonts.h"
#include "engine/export/PdfDocument.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "support/ComCall.h"
#include "support/StringHelpers.h"

namespace orvelline::test {
namespace {

using engine::PdfDocument;
using testing::HasSubstr;
using testing::Not;

// The group names of tests/reports/offices, one for each script.
constexpr const char* kBranches[] = {"東京支店", "北京分公司", "서울지점", "Αθήνα", "Москва"};

// One of the small fonts from which the font readers' fuzzer starts.
std::string FixtureBytes(StringView name) {
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(ProjectPath(u"tests/fuzz/corpus/Font/" + String(name)), bytes), S_OK) << ToUtf8(name);
    return bytes;
}

bool HasSystemFonts() {
    return std::ranges::any_of(engine::FallbackFonts(false), [](const auto* font) { return font->get(); });
}

// A report of one text field, in a fresh folder.
struct TextReport {
    TextReport(const std::string& fields, const std::string& csv, int rowsPerPage) {
        folder.write(u"r.json", R"({"title": "R", "table": "T", "data": "r.csv", "fields": [)" + fields +
                                    R"(], "rowsPerPage": )" + std::to_string(rowsPerPage) + "}");
        folder.write(u"r.csv", csv);
    }
    ScratchFolder folder;
};

std::string Exported(StringView report, std::optional<StringView> folder = std::nullopt) {
    ScopedSetting reports(u"ReportDirectory", folder ? String(*folder) : ProjectPath(u"tests/reports"));
    const auto source = Get(Create(coclass::ReportClientDocumentFactory), &IReportSourceFactory::createReportSource,
                            report, Variant(), nullptr, StringView(u"en"));
    const auto options = Create(coclass::ExportOptions);
    Call(options, &IExportOptions::putFormatType, ExportFormat::Pdf);
    const Variant document = Get(source, &IReportSource::exportDocument, options, nullptr);
    const auto bytes = ElementsOf<char>(document.get().parray);
    return {bytes.begin(), bytes.end()};
}

TEST(Pdf, CarriesTheGlyphsOfEveryScript) {
    if (!HasSystemFonts()) GTEST_SKIP() << "The system has none of the fonts looked for.";
    const std::string pdf = Inflated(Exported(u"offices"));
    EXPECT_THAT(pdf, HasSubstr("/Subtype/Type3"));
    for (const char* branch : kBranches) {
        for (char16_t unit : FromUtf8(branch)) {
            EXPECT_THAT(pdf, HasSubstr(ToUtf8(u"><" + ToHex(unit, 4) + u">\n"))) << branch;
        }
    }
    EXPECT_THAT(pdf, HasSubstr("><D842DFB7>\n")) << "a character beyond the first plane";
    EXPECT_THAT(pdf, HasSubstr("(Z\xFCrich) Tj")) << "Windows-1252 stays in Helvetica";
}

TEST(Pdf, KeepsLatinTextInHelveticaAlone) {
    const ScratchFolder folder;
    folder.write(u"latin.json", R"({"title": "Caf\u00e9s", "table": "T", "data": "latin.csv",
        "fields": [{"name": "Name", "type": "text"}, {"name": "Sum", "type": "currency"}], "totals": ["Sum"]})");
    folder.write(u"latin.csv",
                 "Name,Sum\nZ\xC3\xBCrich \xE2\x80\x9C"
                 "abc\xE2\x80\x9D,1\n\xC3\x86sir \xE2\x82\xAC,2\n");
    const std::string pdf = Inflated(Exported(u"latin", folder.path()));
    EXPECT_EQ(pdf.find("/Type3"), std::string::npos);
    EXPECT_THAT(pdf, HasSubstr("(Z\xFCrich \x93"
                               "abc\x94) Tj ET"));
}

std::string EveryBranch() {
    PdfDocument pdf;
    pdf.beginPage(400, 400);
    int top = 0;
    for (const char* branch : kBranches) pdf.write({0, top += 40, 400, 40}, FromUtf8(branch), {20, true, 0});
    return pdf.bytes(u"Branches");
}

TEST(Pdf, ThreadsDrawTheSameFromTheFontsThatTheyShare) {
    auto other = std::async(std::launch::async, EveryBranch);
    const std::string mine = EveryBranch();
    EXPECT_EQ(other.get(), mine);
}

TEST(Pdf, MarksWhatNoFontHasAndALoneSurrogate) {
    PdfDocument pdf;
    pdf.beginPage(200, 40);
    pdf.write({0, 0, 200, 40},
              u"a\xD800"
              u"b\U0010FFFDc\xDC00"
              u"d\uFFFFe\uFDD0",
              {});
    EXPECT_THAT(Inflated(pdf.bytes(u"Marks")), HasSubstr("(a?b?c?d?e?) Tj ET"));
}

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

TEST(Pdf, CompressesEveryStreamAndKeepsALatinReportSmall) {
    std::string csv = "Name,City,Amount\n";
    for (int i = 1; i <= 1030; ++i) {
        csv += "Customer " + std::to_string(i) + ",Z\xC3\xBCrich," + std::to_string(i * 37 % 10000) + ".5\n";
    }
    const TextReport report(
        R"({"name": "Name", "type": "text"}, {"name": "City", "type": "text"}, {"name": "Amount", "type": "number"})",
        csv, 50);
    const std::string pdf = Exported(u"r", report.folder.path());
    EXPECT_LT(pdf.size(), 60000U);
    size_t streams = 0;
    for (size_t at = pdf.find(">>\nstream\n"); at != std::string::npos; at = pdf.find(">>\nstream\n", at + 1)) {
        ++streams;
        EXPECT_EQ(pdf.rfind("/Filter/FlateDecode", at), at - 19) << "at " << at;
    }
    EXPECT_GT(streams, 20U);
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

engine::OutlineFont Fixture(StringView name) { return {FixtureBytes(name), 0}; }

// What a reader makes of the file, through the programs of poppler-utils.
class PdfReader {
public:
    // Every file that a test reads is also one that qpdf finds sound.
    explicit PdfReader(const std::string& pdf) : path_(ToUtf8(folder_.write(u"read.pdf", pdf))) {
        const std::string check = Output("qpdf --check '" + path_ + "' 2>&1");
        EXPECT_THAT(check, HasSubstr("No syntax or stream encoding errors")) << check;
        EXPECT_THAT(check, Not(HasSubstr("WARNING"))) << check;
    }

    std::string text(bool raw = false) const {
        return Output("pdftotext -enc UTF-8 " + std::string(raw ? "-raw '" : "'") + path_ + "' -");
    }

    // Of each column of the first page's pixels, drawn at 72 dots an inch (a point each), those darker than mid-grey.
    std::vector<int> inkByColumn() const {
        Output("pdftoppm -gray -r 72 -singlefile '" + path_ + "' '" + ToUtf8(folder_.path()) + "/page'");
        const std::string picture = folder_.read(u"page.pgm");
        int width = 0, height = 0, most = 0, header = 0;
        EXPECT_EQ(std::sscanf(picture.c_str(), "P5 %d %d %d%n", &width, &height, &most, &header), 3);
        std::vector<int> columns(static_cast<size_t>(std::max(width, 1)));
        const size_t start = static_cast<size_t>(header) + 1;
        for (size_t i = start; i < picture.size(); ++i) {
            columns[(i - start) % columns.size()] += static_cast<unsigned char>(picture[i]) < most / 2;
        }
        return columns;
    }
    int ink() const {
        const std::vector<int> columns = inkByColumn();
        return std::accumulate(columns.begin(), columns.end(), 0);
    }

private:
    static std::string Output(const std::string& command) {
        std::string output;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return output;
        char buffer[4096];
        for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
        EXPECT_EQ(pclose(pipe), 0) << command;
        return output;
    }

    ScratchFolder folder_;
    std::string path_;
};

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
            EXPECT_THAT(reader.text(true), HasSubstr(words)) << (bold ? "bold, raw" : "raw");
        }
    }
}

// Narrowed to three quarters at most, and cut at the edge of its box beyond that: nothing is drawn past it, and a
// reader copies what is shown.
TEST(Pdf, KeepsLongTextsInTheirColumns) {
    const bool asian = HasSystemFonts();
    const struct {
        String text;
        bool whole;
    } cases[] = {
        {String(20, u'\u00C6'), true},  // 220 pixels, narrowed to fit
        {String(80, u'\u00C6'), false},
        {String(100, u'\u5B57'), false},
        {String(300, u'\u5B57'), false},
        {String(20000, u'\u5B57'), false},
        {u"\u2014\u2026\u2030\u2122 " + String(40, u'\u00E9'), false},
    };
    for (const auto& each : cases) {
        if (!asian && each.text.front() == u'\u5B57') continue;
        PdfDocument pdf;
        pdf.beginPage(400, 80);
        pdf.write({20, 20, 200, 40}, each.text, {11, true, 0});
        const std::string bytes = pdf.bytes(u"Long");
        std::smatch scale;
        const std::string content = Inflated(bytes);
        ASSERT_TRUE(std::regex_search(content, scale, std::regex(R"(([0-9.]+) 0 0 -1 [0-9.]+ [0-9.]+ Tm)")));
        EXPECT_GE(std::stod(scale[1]), 0.75) << each.text.size();
        EXPECT_LT(bytes.size(), 20000U) << "only what is shown";
        const PdfReader reader(bytes);
        const std::vector<int> columns = reader.inkByColumn();
        // The box ends at 220 pixels, which are 165 points.
        EXPECT_EQ(std::accumulate(columns.begin() + 166, columns.end(), 0), 0) << each.text.size();
        EXPECT_GT(std::accumulate(columns.begin(), columns.begin() + 166, 0), 200) << each.text.size();
        std::string read = reader.text();
        read.erase(read.find_last_not_of("\n\f ") + 1);
        const std::string written = ToUtf8(each.text);
        if (each.whole) {
            EXPECT_EQ(read, written);
        } else {
            EXPECT_TRUE(written.starts_with(read) && read.size() > 10) << read;
        }
    }
}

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

// One without its font dictionaries, and one whose glyph has more points than any character needs.
TEST(Pdf, AsksTheNextFontWhenOneIsDamaged) {
    const engine::OutlineFont whole = Fixture(u"tiny-1000.ttf");
    for (const char16_t* name : {u"tiny-no-dictionaries.otf", u"tiny-dense.ttf"}) {
        const engine::OutlineFont damaged = Fixture(name);
        PdfDocument pdf({&damaged, &whole});
        pdf.beginPage(200, 60);
        pdf.write({10, 10, 180, 40}, u"\u4E2D", {24, false, 0});
        const PdfReader reader(pdf.bytes(u"Damaged"));
        EXPECT_THAT(reader.text(), HasSubstr("中")) << ToUtf8(name);
        EXPECT_GT(reader.ink(), 100) << ToUtf8(name);
    }
}

TEST(Pdf, DrawsNothingForASoftHyphenAndAnEmForTheIdeographicSpace) {
    PdfDocument hyphen;
    hyphen.beginPage(400, 60);
    hyphen.write({0, 0, 400, 60}, u"co\u00ADop", {40, false, 0});
    EXPECT_THAT(PdfReader(hyphen.bytes(u"Hyphen")).text(), HasSubstr("coop\n"));
    PdfDocument space;
    space.beginPage(400, 60);
    space.write({0, 0, 400, 60}, u"\u3000I", {40, false, 0});
    const std::vector<int> columns = PdfReader(space.bytes(u"Space")).inkByColumn();
    // The I's stroke begins a few units into its advance, after an em of 40 pixels, which are 30 points.
    const auto first = std::ranges::find_if(columns, [](int dark) { return dark > 0; }) - columns.begin();
    EXPECT_GE(first, 30);
    EXPECT_LE(first, 35);
}

TEST(Pdf, SplitsAPageTallerThanAReaderTakes) {
    std::string csv = "Name\n";
    for (int i = 1000; i < 2000; ++i) csv += "Row " + std::to_string(i) + "\n";
    const TextReport report(R"({"name": "Name", "type": "text"})", csv, 1000);
    const std::string pdf = Exported(u"r", report.folder.path());
    const std::regex box(R"(/MediaBox\[0 0 ([0-9.]+) ([0-9.]+) \])");
    int sheets = 0;
    for (auto it = std::sregex_iterator(pdf.begin(), pdf.end(), box); it != std::sregex_iterator(); ++it, ++sheets) {
        EXPECT_LE(std::stod((*it)[2]), 14400);
    }
    EXPECT_GE(sheets, 2);
    const std::string text = PdfReader(pdf).text();
    size_t at = 0;
    for (int i = 1000; i < 2000; ++i) {
        const size_t found = text.find("Row " + std::to_string(i), at);
        ASSERT_NE(found, std::string::npos) << i;
        at = found;
    }
}

#endif

}  // namespace
}  // namespace orvelline::test
