// The report "twins", whose groups "A / Same" and "B / Same" share a name, for the tests of what tells views apart.
#pragma once

#include "harness/Servers.h"

namespace orvelline::test {

// The report folder holds the report while this lives. Its groups are A (Same, Other), B (Same) and Same (Same).
class TwinsReport {
public:
    TwinsReport() {
        folder_.write(u"twins.csv", "G,H,N\nA,Same,1\nA,Other,2\nB,Same,3\nSame,Same,4\n");
        folder_.write(u"twins.json", R"({"title": "Twins", "table": "T", "data": "twins.csv", "groups": ["G", "H"],
            "fields": [{"name": "G", "type": "text"}, {"name": "H", "type": "text"}, {"name": "N", "type": "number"}]})");
    }

private:
    ScratchFolder folder_;
    ScopedSetting reports_{u"ReportDirectory", folder_.path()};
};

}  // namespace orvelline::test
