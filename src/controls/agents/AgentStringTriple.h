// What the user navigated to or searched for, so that the page can show it highlighted.
#pragma once

#include "contracts/PageContent.h"
#include "platform/Text.h"

namespace orvelline {

struct AgentStringTriple {
    String objectName{};
    // Only sections at this position count, unless it is empty or `itemIndex` is given.
    String groupPath{};
    // Text to find inside an object's text, in any case.
    String drillName{};
    // The one section to look in, which is marked too; -1 for all of them.
    int32_t itemIndex = -1;
};

// Marks the first object of the page that fits the target.
void MatchStringTriple(IPageInstance& page, const AgentStringTriple& target);

// The numbers of a position joined by "-", such as "3-0-12"; empty when they cannot be read.
String FormatPosition(ISectionPosition& position);

}  // namespace orvelline
