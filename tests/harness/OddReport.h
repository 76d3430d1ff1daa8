// The report "odd", of one column N whose rows the test gives, for the tests of what a page does with data that
// markup cannot hold.
#pragma once

#include <string>

#include "harness/Servers.h"

namespace orvelline::test {

// The report folder holds the report while this lives. `type` is the column's type, `rows` the data below its header.
class OddReport {
public:
    OddReport(std::string_view type, std::string_view rows) {
        folder_.write(u"odd.json",
                      R"({"title": "Odd", "table": "T", "data": "odd.csv", "fields": [{"name": "N", "type": ")" +
                          std::string(type) + "\"}]}");
        folder_.write(u"odd.csv", "N\n" + std::string(rows));
    }

private:
    ScratchFolder folder_;
    ScopedSetting reports_{u"ReportDirectory", folder_.path()};
};

}  // namespace orvelline::test
