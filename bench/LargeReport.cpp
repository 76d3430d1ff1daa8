/*
 * Writes synthetic reports, each a JSON definition beside a CSV file, and times one action against
 * another. ReportOf and WideReportOf generate a report when its size is first asked for and then
 * answer from a map; both use the one folder that ReportFolder sets as the report directory. The
 * maps have no lock, so fetch a report before starting threads that use it.
 */
#include "LargeReport.h"

#include <chrono>
#include <cstdio>
#include <future>
#include <map>
#include <random>
#include <vector>

#include "harness/Servers.h"

namespace orvelline {
namespace {

// Only the members of the object: Generate adds the braces and the data file's name.
constexpr char kDefinitionKeys[] = R"("title": "Generated sales", "table": "Sales",
    "fields": [{"name": "Region", "type": "text"}, {"name": "Country", "type": "text"}, {"name": "Order", "type": "text"},
               {"name": "Day", "type": "date"}, {"name": "Quantity", "type": "number"}, {"name": "Amount", "type": "currency"}],
    "groups": ["Region", "Country"], "totals": ["Quantity", "Amount"], "chart": {"value": "Amount"},
    "defaultParts": {"objects": ["Order", "Amount"]})";

LargeReport Generate(const test::ScratchFolder& folder, size_t rows) {
    const std::string name = "rows" + std::to_string(rows);
    folder.write(FromUtf8(name + ".json"), R"({"data": ")" + name + R"(.csv", )" + kDefinitionKeys + "}");

    std::string csv = "Region,Country,Order,Day,Quantity,Amount\n";
    // Seeded by default, so a build writes the same rows on each run.
    std::minstd_rand random;
    const auto upTo = [&](unsigned last) { return static_cast<unsigned>(random() % last) + 1; };
    for (size_t row = 0; row < rows; ++row) {
        char line[100];
        // As 20 is a multiple of 5, a country stays in one region: Land 7 is always in Region 2.
        // Days stop at 28 to be valid in every month.
        std::snprintf(line, sizeof line, "Region %zu,Land %zu,SO-%07zu,2025-%02u-%02u,%u,%u.%02u\n", row % 5, row % 20,
                      row, upTo(12), upTo(28), upTo(60), upTo(2000), upTo(99));
        csv += line;
    }
    folder.write(FromUtf8(name + ".csv"), csv);
    return {FromUtf8(name), rows, csv.size()};
}

LargeReport GenerateWide(const test::ScratchFolder& folder, size_t fields) {
    const std::string name = "wide" + std::to_string(fields);
    std::string definition = R"({"title": "Wide", "table": "Wide", "data": ")" + name + R"(.csv", "groups": ["Half"],
        "fields": [{"name": "Half", "type": "text"})";
    std::string totals;
    for (size_t field = 0; field < fields; ++field) {
        const std::string quoted = "\"N" + std::to_string(field) + '"';
        definition += R"(, {"name": )" + quoted + R"(, "type": "number"})";
        totals += (field == 0 ? "" : ", ") + quoted;
    }
    folder.write(FromUtf8(name + ".json"), definition + R"(], "totals": [)" + totals + "]}");

    std::string csv = "Half";
    // Counts down from fields - 1 to 0, testing before the decrement because size_t cannot go
    // below zero. Two fields give "Half,n1,Other1,n0,Other0", in lower case where the definition
    // has N0 and N1.
    for (size_t field = fields; field-- > 0;) csv += ",n" + std::to_string(field) + ",Other" + std::to_string(field);
    for (size_t row = 0; row < 20; ++row) {
        // Each row opens with the newline that ends the line before it, so the last one is added
        // on writing.
        csv += row % 2 == 0 ? "\nEven" : "\nOdd";
        for (size_t field = fields; field-- > 0;) csv += ',' + std::to_string(row + field) + ",x";
    }
    folder.write(FromUtf8(name + ".csv"), csv + '\n');
    return {FromUtf8(name), 20, csv.size()};
}

const test::ScratchFolder& ReportFolder() {
    static const test::ScratchFolder folder;
    // Declared after the folder, so it is destroyed before the folder is.
    static const test::ScopedSetting setting(u"ReportDirectory", folder.path());
    return folder;
}

}  // namespace

const LargeReport& ReportOf(size_t rows) {
    static std::map<size_t, LargeReport> reports;
    if (!reports.contains(rows)) reports[rows] = Generate(ReportFolder(), rows);
    // Map entries do not move, so references handed out earlier stay valid as other sizes are
    // added.
    return reports[rows];
}

const LargeReport& WideReportOf(size_t fields) {
    static std::map<size_t, LargeReport> reports;
    if (!reports.contains(fields)) reports[fields] = GenerateWide(ReportFolder(), fields);
    return reports[fields];
}

void RequireSecondPage(std::string_view markup) {
    // Each country fills one page, and "Land 10" sorts next after "Land 0".
    if (markup.find("SO-0000010") == markup.npos) throw std::runtime_error("the viewer did not turn the page");
}

double SecondsOf(const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void RunAtOnce(size_t threads, const std::function<void()>& action) {
    std::vector<std::future<void>> runs;
    // Without the async policy the library could defer each action until get() and run them one
    // after another.
    for (size_t i = 0; i < threads; ++i) runs.push_back(std::async(std::launch::async, action));
    // Waits for each run and rethrows what its action threw.
    for (auto& run : runs) run.get();
}

void ReportRatio(benchmark::State& state, const std::function<void()>& baseline,
                 const std::function<void()>& measured) {
    // One untimed run of each keeps first-time work, such as generating the report, out of the
    // figures.
    baseline();
    measured();

    double baselineSeconds = 0;
    double measuredSeconds = 0;
    while (state.KeepRunning()) {
        baselineSeconds += SecondsOf(baseline);
        measuredSeconds += SecondsOf(measured);
    }
    state.counters["ms"] = benchmark::Counter(measuredSeconds * 1000, benchmark::Counter::kAvgIterations);
    // A ratio of the sums, so long rounds weigh more: 1 s and 3 s against 2 s and 4 s give 1.5.
    state.counters["ratio"] = measuredSeconds / baselineSeconds;
}

}  // namespace orvelline
