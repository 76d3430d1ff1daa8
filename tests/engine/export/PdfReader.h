// What the PDF tests share: the reports that they export, the fonts that they draw from, and a reader that reads a
// file back as a user's programs would.
#pragma once

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PdfFile.h"
#include "contracts/ReportSource.h"
#include "engine/export/FallbackFonts.h"
#include "engine/export/OutlineFont.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "platform/Files.h"
#include "support/ComCall.h"
#include "support/StringHelpers.h"

#ifndef _WIN32
#include "harness/Program.h"
#endif

namespace orvelline::test {

// The group names of tests/reports/offices, one for each script.
constexpr const char* kBranches[] = {"東京支店", "北京分公司", "서울지점", "Αθήνα", "Москва"};

// One of the small fonts from which the font readers' fuzzer starts. The benchmark reads them too.
inline std::string FixtureBytes(StringView name) {
    std::string bytes;
    if (Failed(ReadWholeFile(ProjectPath(u"tests/fuzz/corpus/Font/" + String(name)), bytes))) {
        throw std::runtime_error("The font " + ToUtf8(name) + " of the fuzzers' corpus is missing.");
    }
    return bytes;
}

inline bool HasSystemFonts() {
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

inline std::string Exported(StringView report, std::optional<StringView> folder = std::nullopt,
                            StringView language = u"en", ExportFormat format = ExportFormat::Pdf) {
    ScopedSetting reports(u"ReportDirectory", folder ? String(*folder) : ProjectPath(u"tests/reports"));
    const auto source = Get(Create(coclass::ReportClientDocumentFactory), &IReportSourceFactory::createReportSource,
                            report, Variant(), nullptr, language);
    const auto options = Create(coclass::ExportOptions);
    Call(options, &IExportOptions::putFormatType, format);
    const Variant document = Get(source, &IReportSource::exportDocument, options, nullptr);
    const auto bytes = ElementsOf<char>(document.get().parray);
    return {bytes.begin(), bytes.end()};
}

#ifndef _WIN32

inline engine::OutlineFont Fixture(StringView name) { return {FixtureBytes(name), 0}; }

// What a reader makes of the file, through the programs of poppler-utils.
class PdfReader {
public:
    // Every file that a test reads is also one that qpdf finds sound.
    explicit PdfReader(const std::string& pdf) : path_(ToUtf8(folder_.write(u"read.pdf", pdf))) {
        const std::string check = Output({"qpdf", "--check", path_});
        EXPECT_THAT(check, testing::HasSubstr("No syntax or stream encoding errors")) << check;
        EXPECT_THAT(check, testing::Not(testing::HasSubstr("WARNING"))) << check;
    }

    std::string text(bool raw = false) const {
        return TextOf(raw ? std::vector<std::string>{"-raw"} : std::vector<std::string>{});
    }

    // In points from the page's top left corner.
    struct Word {
        std::string text;
        double left, top, right, bottom;
        int page;

        bool overlaps(const Word& other) const {
            constexpr double kTouch = 0.1;  // what rounding leaves between neighbours
            return page == other.page && left + kTouch < other.right && other.left + kTouch < right &&
                   top + kTouch < other.bottom && other.top + kTouch < bottom;
        }
    };
    std::vector<Word> words() const {
        const std::string read = TextOf({"-bbox"});
        std::vector<Word> words;
        int page = 0;
        for (size_t at = read.find('<'); at != std::string::npos; at = read.find('<', at + 1)) {
            if (read.compare(at, 6, "<page ") == 0) ++page;
            Word word{{}, 0, 0, 0, 0, page};
            int end = 0;
            if (std::sscanf(read.c_str() + at, R"(<word xMin="%lf" yMin="%lf" xMax="%lf" yMax="%lf">%n)", &word.left,
                            &word.top, &word.right, &word.bottom, &end) == 4 &&
                end > 0) {
                const size_t from = at + static_cast<size_t>(end);
                word.text = read.substr(from, read.find('<', from) - from);
                words.push_back(std::move(word));
            }
        }
        return words;
    }

    // Of each column of the first page's pixels, drawn at 72 dots an inch (a point each), those darker than mid-grey.
    std::vector<int> inkByColumn() const {
        Output({"pdftoppm", "-gray", "-r", "72", "-singlefile", path_, ToUtf8(JoinPath(folder_.path(), u"page"))});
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
    // What the program prints. It must succeed.
    static std::string Output(const std::vector<std::string>& command) {
        ProgramRun run = RunProgram(command);
        EXPECT_EQ(run.status, 0) << command[0] << '\n' << run.output;
        return std::move(run.output);
    }
    // The file's text, with pdftotext's options: its warnings are not part of it.
    std::string TextOf(std::vector<std::string> options) const {
        const std::string text = ToUtf8(JoinPath(folder_.path(), u"read.txt"));
        options.insert(options.begin(), {"pdftotext", "-enc", "UTF-8"});
        options.insert(options.end(), {path_, text});
        Output(options);
        return folder_.read(u"read.txt");
    }

    ScratchFolder folder_;
    std::string path_;
};

#endif

}  // namespace orvelline::test
