/*
 * Finds the way from a drilled part back to its parent, by shortening a data context or by
 * searching the definition's tree of nodes.
 */
#include "controls/parts/PartLookup.h"

#include "support/Items.h"
#include "support/NestingGuard.h"
#include "support/StringHelpers.h"

namespace orvelline {
namespace {

using INode = ISorvaneReportPartNode;

// Walks the whole tree without stopping at a match, so a later match overwrites an earlier one.
// Nodes of the top level have no parent and cannot match; the search goes on into their paths.
void FindParent(ISorvaneReportPartNodes& level, const ComPtr<INode>& parent, StringView name, String& found) {
    const NestingGuard nesting;
    for (const auto& node : Items(level)) {
        if (!node) continue;
        // The path below a matching node is not searched.
        if (parent && Get(node, &INode::get_Name) == name) {
            found = Get(parent, &INode::get_Name).str();
        } else if (const auto path = Get(node, &INode::get_DrillDownPath)) {
            FindParent(*path, node, name, found);
        }
    }
}

}  // namespace

String TrimPartIdentifier(StringView identifier) {
    std::vector<String> steps = SplitText(identifier, u"-");
    if (steps.size() <= 2) return {};
    steps.resize(steps.size() - 2);
    for (String& step : steps) step = TrimSpaces(step);
    return JoinText(steps, u"-") + u"-*";
}

String FindReportObjectByName(ISorvaneReportPartsDefinition& definition, StringView name) {
    String found;
    if (const auto nodes = Get(definition, &ISorvaneReportPartsDefinition::get_ReportPartNodes)) {
        FindParent(*nodes, nullptr, name, found);
    }
    return found;
}

}  // namespace orvelline
