// A PDF shows every character of a report, whatever its script: what Helvetica lacks comes from the system's fonts.
#include <algorithm>
#include <cstdio>
#include <future>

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
    const auto& fonts = engine::FallbackFonts(false);
    if (std::ranges::none_of(fonts, [](const auto* font) { return font->get(); })) {
        GTEST_SKIP() << "The system has none of the fonts looked for.";
    }
    const std::string pdf = Exported(u"offices");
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
    const std::string pdf = Exported(u"latin", folder.path());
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
              u"b\U0010FFFDc\xDC00",
              {});
    EXPECT_THAT(pdf.bytes(u"Marks"), HasSubstr("(a?b?c?) Tj ET"));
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
    int refused = 0;
    for (const std::string& bytes : damaged) {
        try {
            const engine::OutlineFont font(bytes, 0);
            for (char32_t c : {U'A', U'\u03A9', U'\u0416'}) font.outlineOf(font.glyphOf(c));
        } catch (const engine::FontDamaged&) {
            ++refused;
        }
    }
    EXPECT_GE(refused, 5);
}

#ifndef _WIN32

// What a reader makes of the file, through the programs of poppler-utils.
class PdfReader {
public:
    explicit PdfReader(const std::string& pdf) : path_(ToUtf8(folder_.write(u"read.pdf", pdf))) {}

    std::string text() const { return Output("pdftotext -enc UTF-8 '" + path_ + "' -"); }

    // The pixels of the first page, drawn at 72 dots an inch, that are darker than mid-grey.
    int ink() const {
        Output("pdftoppm -gray -r 72 -singlefile '" + path_ + "' '" + ToUtf8(folder_.path()) + "/page'");
        const std::string picture = folder_.read(u"page.pgm");
        int width = 0, height = 0, most = 0, header = 0;
        EXPECT_EQ(std::sscanf(picture.c_str(), "P5 %d %d %d%n", &width, &height, &most, &header), 3);
        int dark = 0;
        for (size_t i = static_cast<size_t>(header) + 1; i < picture.size(); ++i) {
            dark += static_cast<unsigned char>(picture[i]) < most / 2;
        }
        return dark;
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

#endif

}  // namespace
}  // namespace orvelline::test
