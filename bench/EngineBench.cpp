// What a page and a load of a large report cost, set against a small one.
#include <fstream>
#include <random>

#include <malloc.h>

#include "LargeReport.h"
#include "engine/export/Export.h"
#include "engine/export/FallbackFonts.h"
#include "engine/export/PdfDocument.h"
#include "engine/source/OpenReport.h"
#include "export_tests/PdfReader.h"
#include "harness/Servers.h"

namespace orvelline::engine {
namespace {

// As a request does: the report is opened anew.
void LayOut(const LargeReport& report, int32_t page) {
    benchmark::DoNotOptimize(OpenReport(report.name, u"en-US").view(nullptr).page(page));
}

void Load(const LargeReport& report) {
    OpenReport(report.name, u"en-US").refresh();
    // Or a small load would reuse the pages of the last one, while a large one gets fresh pages from the system.
    malloc_trim(0);
    LayOut(report, 1);
}

double ProcessBytes(std::string_view figure) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != figure;) continue;
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes * 1024;
}

// The target is a ratio of at most 1.5.
void PageOfAMillionRowsOverAThousand(benchmark::State& state) {
    ReportRatio(
        state, [] { LayOut(ReportOf(kSmall), 1); }, [] { LayOut(ReportOf(kLarge), 1); });
}
BENCHMARK(PageOfAMillionRowsOverAThousand);

void LastPageOverTheFirst(benchmark::State& state) {
    ReportRatio(
        state, [] { LayOut(ReportOf(kLarge), 1); }, [] { LayOut(ReportOf(kLarge), INT32_MAX); });
}
BENCHMARK(LastPageOverTheFirst);

// The ratio is near 1 when loading is linear.
void LoadOfAMillionRowsOverTenOfATenth(benchmark::State& state) {
    const auto tenLoads = [] {
        for (int i = 0; i < 10; ++i) Load(ReportOf(kLarge / 10));
    };
    ReportRatio(state, tenLoads, [] { Load(ReportOf(kLarge)); });
}
BENCHMARK(LoadOfAMillionRowsOverTenOfATenth)->Iterations(2)->Unit(benchmark::kMillisecond);

// The target is a peak of at most 4, however many threads ask at once.
void MemoryOverTheCsvSize(benchmark::State& state) {
    const auto threads = static_cast<size_t>(state.range(0));
    const LargeReport& report = ReportOf(kLarge + threads);  // one that nothing has loaded yet
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";  // resets the peak
    const double before = ProcessBytes("VmRSS:");
    while (state.KeepRunning()) RunAtOnce(threads, [&] { LayOut(report, 1); });
    malloc_trim(0);
    state.counters["peak"] = (ProcessBytes("VmHWM:") - before) / static_cast<double>(report.csvBytes);
    state.counters["kept"] = (ProcessBytes("VmRSS:") - before) / static_cast<double>(report.csvBytes);
}
BENCHMARK(MemoryOverTheCsvSize)->ArgName("threads")->Arg(1)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond);

// A report four times as wide as another against four loads of that one: near 1 while a field costs the same however
// many stand beside it. Matching each field against every column of the file gave 4.3.
void LoadOfTwentyThousandFieldsOverFourOfFiveThousand(benchmark::State& state) {
    const auto fourLoads = [] {
        for (int i = 0; i < 4; ++i) Load(WideReportOf(5000));
    };
    ReportRatio(state, fourLoads, [] { Load(WideReportOf(20000)); });
}
BENCHMARK(LoadOfTwentyThousandFieldsOverFourOfFiveThousand)->Iterations(2)->Unit(benchmark::kMillisecond);

void SearchOfAMillionRowsInVain(benchmark::State& state) {
    const ReportView view = OpenReport(ReportOf(kLarge).name, u"en-US").view(nullptr);
    while (state.KeepRunning()) benchmark::DoNotOptimize(view.findText(u"nowhere", 1));
}
BENCHMARK(SearchOfAMillionRowsInVain)->Iterations(1)->Unit(benchmark::kMillisecond);

// The PDF of 400 pages against laying out the same pages, which the writer does first: what the writer adds to a page,
// measuring each column's widest value and drawing, in units of the layout. The target is at most 6.5, which a writer
// that measured each text again for every draw, or asked every font for every character, would pass.
void PdfOfTwentyThousandRowsOverTheirLayout(benchmark::State& state) {
    const OpenReport report(ReportOf(20000).name, u"en-US");
    const ReportView view = report.view(nullptr);
    const auto layOut = [&] {
        for (int32_t page = 1; page <= view.pageCount(); ++page) benchmark::DoNotOptimize(view.page(page));
    };
    ReportRatio(state, layOut, [&] {
        benchmark::DoNotOptimize(WritePdf({view, report.locale(), 1, view.pageCount()}));
    });
}
BENCHMARK(PdfOfTwentyThousandRowsOverTheirLayout)->Unit(benchmark::kMillisecond);

// A page of 50 rows, each with other characters of the text.
std::string PdfOf(StringView text) {
    PdfDocument pdf;
    pdf.beginPage(800, 1100);
    for (int row = 0; row < 50; ++row) {
        const size_t from = static_cast<size_t>(row) % text.size();
        pdf.write({20, 20 * row, 760, 20}, String(text.substr(from)) + String(text.substr(0, from)), {});
    }
    return pdf.bytes(u"Rows");
}

// Names in the scripts whose glyphs the file carries, against Latin names in the font that every reader has. The fonts
// are read once for the process, before either side runs.
void PdfOfAsianNamesOverLatin(benchmark::State& state) {
    constexpr StringView kAsian =
        u"東京支店 北京分公司 서울지점 喫茶こもれび 한울식품 吉田みどり 王伟 김민준 森田葵 大阪営業所";
    constexpr StringView kLatin = u"Padaria São Bento Café Ipê Amarelo Épicerie du Vieux-Port Maple & Moss Grocers";
    for (const FallbackFont* font : FallbackFonts(false)) font->get();
    ReportRatio(
        state, [&] { benchmark::DoNotOptimize(PdfOf(kLatin)); }, [&] { benchmark::DoNotOptimize(PdfOf(kAsian)); });
    state.counters["bytes"] = static_cast<double>(PdfOf(kAsian).size()) / static_cast<double>(PdfOf(kLatin).size());
}
BENCHMARK(PdfOfAsianNamesOverLatin);

// Twenty pages of 50 rows of four cells, as many as an export of the small report draws.
std::string PdfOfPages(const std::function<String(std::minstd_rand&)>& cell) {
    std::minstd_rand random;
    PdfDocument pdf;
    for (int page = 0; page < 20; ++page) {
        pdf.beginPage(800, 1100);
        for (int row = 0; row < 50; ++row) {
            for (int column = 0; column < 4; ++column)
                pdf.write({20 + 190 * column, 40 + 20 * row, 180, 20}, cell(random), {});
        }
    }
    return pdf.bytes(u"Pages");
}

String LatinCell(std::minstd_rand& random) { return u"SO-" + ToString(random() % 10000000) + u" Z\u00FCrich"; }

// Six of the 20,902 ideographs of the first block, at random: few of them come twice.
String IdeographCell(std::minstd_rand& random) {
    String cell;
    for (int i = 0; i < 6; ++i) cell += static_cast<char16_t>(0x4E00 + random() % 0x51A6);
    return cell;
}

// The time and size of the ideographs against the Latin pages, and the Latin pages' own.
void PdfPagesOfIdeographsOverLatin(benchmark::State& state) {
    for (const FallbackFont* font : FallbackFonts(false)) font->get();
    const auto latin = [] { return PdfOfPages(LatinCell); };
    const auto ideographs = [] { return PdfOfPages(IdeographCell); };
    ReportRatio(
        state, [&] { benchmark::DoNotOptimize(latin()); }, [&] { benchmark::DoNotOptimize(ideographs()); });
    const double latinBytes = static_cast<double>(latin().size());
    state.counters["bytes"] = static_cast<double>(ideographs().size()) / latinBytes;
    state.counters["latin KB"] = latinBytes / 1000;
    state.counters["latin ms"] = SecondsOf([&] { benchmark::DoNotOptimize(latin()); }) * 1000;
}
BENCHMARK(PdfPagesOfIdeographsOverLatin)->Unit(benchmark::kMillisecond);

// A thousand rows of 24 ideographs, from a font whose outline of them is damaged ahead of a whole one, against the
// whole font alone. The target is a ratio below 2.
void PdfFromADamagedFontOverAWholeOne(benchmark::State& state) {
    const OutlineFont damaged = test::Fixture(u"tiny-dense.ttf");
    const OutlineFont whole = test::Fixture(u"tiny-1000.ttf");
    const auto rows = [](std::vector<const OutlineFont*> fonts) {
        PdfDocument pdf(std::move(fonts));
        pdf.beginPage(800, 20000);
        for (int row = 0; row < 1000; ++row) pdf.write({20, 20 * row, 760, 20}, String(24, u'\u4E2D'), {});
        benchmark::DoNotOptimize(pdf.bytes(u"Damaged"));
    };
    ReportRatio(
        state, [&] { rows({&whole}); },
        [&] {
            rows({&damaged, &whole});
        });
}
BENCHMARK(PdfFromADamagedFontOverAWholeOne)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvelline::engine
