// A parts viewer over a small shop report of its own, and the definitions of the parts that it shows.
#pragma once

#include <regex>

#include "contracts/PartsViewer.h"
#include "contracts/ReportPartsDefinition.h"
#include "contracts/ReportViewer.h"
#include "contracts/SmartTagInfoParser.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "harness/Visit.h"

namespace orvelline::test {

using Viewer = ISorvaneReportPartsViewer;
using Definition = ISorvaneReportPartsDefinition;
using Parser = ISorvaneReportSmartTagInfoParser;
using Script = std::function<void(Viewer&)>;

// A user agent that the viewer answers with WML instead of HTML.
constexpr char kWmlPhone[] = "UP.Browser/4.1";

// The default for below lets a leaf be written as a name alone. A vector of the still incomplete
// Node is allowed as a member since C++17.
struct Node {
    String name;
    std::vector<Node> below = {};
};

// Recurses into the drill-down path of each node and ends at a leaf, which gets an empty
// collection, not a null one.
inline ComPtr<ISorvaneReportPartNodes> MakeNodes(const std::vector<Node>& level) {
    auto nodes = Create(coclass::SorvaneReportPartNodes);
    for (const Node& each : level) {
        const auto node = Create(coclass::SorvaneReportPartNode);
        Call(node, &ISorvaneReportPartNode::put_Name, each.name);
        Call(node, &ISorvaneReportPartNode::put_DrillDownPath, MakeNodes(each.below));
        Call(nodes, &ISorvaneReportPartNodes::Add, node);
    }
    return nodes;
}

// Each call makes a new definition, so a test may change its own without touching another's.
// Without a dataContext the empty string is set.
inline ComPtr<Definition> Define(const std::vector<Node>& level, StringView dataContext = {}) {
    auto definition = Create(coclass::SorvaneReportPartsDefinition);
    Call(definition, &Definition::put_ReportPartNodes, MakeNodes(level));
    Call(definition, &Definition::put_DataContext, dataContext);
    return definition;
}

// The cells of a row joined by ",", the rows by ";".
inline std::string Rows(const Visit& visit) {
    EXPECT_EQ(visit.result(), S_OK) << visit.error();
    // Group 1 is the text of a cell without the link around it, still escaped; group 2 matches
    // when the cell ends its row. Two cells A and 6 in one row thus give "A,6;". A cell with other
    // nested markup is passed over.
    static const std::regex kCell("<t[dh] [^>]*>(?:<a [^>]*>)?([^<]*)(?:</a>)?</t[dh]>(</tr>)?");
    std::string rows;
    // Both iterators must point into the same string, and the iterator keeps a pointer to the
    // regex, so neither may be a temporary.
    for (std::sregex_iterator cell(visit.body().begin(), visit.body().end(), kCell), end; cell != end; ++cell) {
        rows += cell->str(1) + ((*cell)[2].matched ? ";" : ",");
    }
    return rows;
}

// Takes the first bar in the page and leaves the branch number for the caller to append. Without a
// bar the expectation fails, but the function still returns, with no coordinates.
inline std::string BarArgument(const Visit& visit) {
    std::smatch found;
    EXPECT_TRUE(std::regex_search(visit.body(), found, std::regex("coord=\\d+-\\d+")));
    return found.str() + "&name=Bars&brch=";
}

inline Script Flag(HRESULT (COMCALL Viewer::*put)(VARIANT_BOOL) noexcept, bool value = true) {
    // Copies the setter and the value, since the script runs after Flag has returned.
    return [=](Viewer& viewer) { Call(viewer, put, value); };
}

// GoogleTest builds the fixture anew for each test, so the reports and definitions are fresh every
// time.
class PartsViewer : public testing::Test {
protected:
    PartsViewer() {
        // The counts 1 to 5 give each land a different total: 6, 4 and 5. The town of C is made of
        // characters that need escaping.
        folder_.write(u"shop.csv", "Land,Town,Item,Count\nA,x,i0,1\nA,x,i1,2\nA,y,i2,3\nB,z,i3,4\nC,<$&>,i4,5\n");
        folder_.write(u"list.json", R"({"title": "List", "table": "T", "data": "shop.csv",
            "fields": [{"name": "Item", "type": "text"}]})");
        folder_.write(u"locked.json", R"({"title": "Locked", "table": "T", "data": "shop.csv",
            "fields": [{"name": "Item", "type": "text"}, {"name": "Count", "type": "number"}],
            "connections": [{"server": "S", "database": "D", "user": "ann", "passwordSetting": "ShopPassword"}],
            "parameters": [{"name": "Least", "type": "number"}], "filter": "{T.Count} >= {?Least}"})");
        folder_.write(u"shop.json", R"({"title": "Shop", "table": "T", "data": "shop.csv",
            "fields": [{"name": "Land", "type": "text"}, {"name": "Town", "type": "text"},
                       {"name": "Item", "type": "text"}, {"name": "Count", "type": "number"}],
            "groups": ["Land", "Town"], "totals": ["Count"], "defaultParts": {"objects": ["Item"], "context": "/A"},
            "links": [{"text": "List", "report": "list", "object": "Item"}],
            "chart": {"name": "Bars", "title": "Counts", "value": "Count"},
            "crosstab": {"name": "Grid", "title": "Both", "rows": "Land", "columns": "Town", "value": "Count"}})");
    }

    // Two rows a page.
    static Visit Open(const ComPtr<Definition>& parts, const Script& script = {}, Asking asking = {}) {
        // Captures by value, because the visit runs the page again for later posts, when the
        // arguments of Open are gone.
        const auto page = [=](Viewer& viewer) {
            SetReport(viewer, u"shop");
            Call(viewer, &Viewer::put_ReportParts, parts);
            Call(viewer, &Viewer::put_RecordNumber, 2);
            // Runs last, so that a script can override the report, the parts and the page size.
            if (script) script(viewer);
        };
        return Visit(coclass::SorvaneReportPartsViewer, page, std::move(asking));
    }

    const ComPtr<Definition> items_ = Define({{u"Item"}});
    // Has to stand before tree_, which copies it while the members are initialised in order.
    const std::vector<Node> towns_ = {{u"Town", {{u"Item"}}}, {u"CountTotal"}};
    const ComPtr<Definition> tree_ = Define({{u"Land", towns_}, {u"Bars", towns_}});

private:
    ScratchFolder folder_;
    // Needs folder_ to be built first, and is undone before the folder goes.
    ScopedSetting reports_{u"ReportDirectory", folder_.path()};
};

}  // namespace orvelline::test
