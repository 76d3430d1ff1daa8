// A grid on a report of 25 records, r1 to r25, whose amounts are their numbers. Five share a city. East has the cities
// A, B and C, and West has D and E.
#pragma once

#include "contracts/GridViewer.h"
#include "harness/Expect.h"
#include "harness/FindAll.h"
#include "harness/Servers.h"

namespace orvelline::test {

using testing::HasSubstr;
using testing::Not;

using Grid = ISorvaneReportGridViewer;
using PageScript = std::function<void(Grid&)>;

class GridFixture : public testing::Test {
protected:
    GridFixture() {
        std::string csv = "Region,City,Id,Amount\n";
        for (int i = 1; i <= 25; ++i) {
            const std::string number = std::to_string(i);
            csv +=
                std::string(i <= 15 ? "East," : "West,") + "ABCDE"[(i - 1) / 5] + ",r" + number + "," + number + "\n";
        }
        folder_.write(u"cities.csv", csv);
        define(R"("groups": ["Region", "City"], "totals": ["Amount"])");
    }

    // Gives the report these keys, beside its data and fields.
    void define(const std::string& keys, const String& report = u"cities") const {
        folder_.write(report + u".json", R"({"title": "Cities", "table": "T", "data": "cities.csv", "fields": [
            {"name": "Region", "type": "text"}, {"name": "City", "type": "text"},
            {"name": "Id", "type": "text"}, {"name": "Amount", "type": "number"}], )" +
                                             keys + "}");
    }

    // In batches of 10. The script runs before every request.
    static Visit Open(const PageScript& script = {}, Asking asking = {}) {
        const auto page = [script](Grid& grid) {
            Call(grid, &Grid::put_ReportDocument, OpenDocument(u"cities"));
            Call(grid, &Grid::put_PageSize, 10);
            if (script) script(grid);
        };
        return Visit(coclass::SorvaneReportGridViewer, page, std::move(asking));
    }

    static Visit OpenFlat(const PageScript& script = {}, Asking asking = {}) {
        Visit visit = Open(script, std::move(asking));
        visit.post("tb=toggleview");
        return visit;
    }

private:
    ScratchFolder folder_;
    ScopedSetting reports_{u"ReportDirectory", folder_.path()};
};

inline std::string Captions(const Visit& visit) { return FindAll(visit, "<th [^>]*>([^<]*)</th>"); }
inline std::string Cells(const Visit& visit) {
    return FindAll(visit, "<td class=\"srgridviewercontent[^>]*>(?:<a [^>]*>)?([^<]*)");
}
inline std::string Records(const Visit& visit) { return FindAll(visit, R"(>(r\d+)</td>)"); }
inline std::string TreeEntries(const Visit& visit) { return FindAll(visit, R"(grp=[^>]*>(\w+)<)"); }
// The bottom toolbar's "11-20 of 25".
inline std::string Batch(const Visit& visit) { return visit.error() + FindAll(visit, R"(>(\d+-\d+ \w+ \d+\+?)<)"); }
// The names of the top toolbar's pictures.
inline std::string Buttons(const Visit& visit) { return FindAll(visit, R"(<img src="[^"]*/toolbar/(\w+)\.gif)"); }

}  // namespace orvelline::test
