// The page agent's position in the view state. Pages that users hold carry these keys, so they do not change.
#include <algorithm>

#include "controls/agents/ReportPageAgent.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

// Writes the page agent's place in the report into the view state and reads it back.
// saveReportState lets the base class start the bag and then fills a nested bag under this key,
// and loadReportState walks the same nesting in the other direction. A group is stored in two
// places, as the view context and as the group that contains a subreport, and both go through
// SaveGroup and LoadGroup. The loaders fill the object that their caller passes in and create one
// only in place of null, after which the caller sets the result where it belongs.
constexpr StringView kPosition = u"PageRequestContext";
// Used at two levels: for the report's own page in the position bag, and for the subreport's page
// in the bag nested within it.
constexpr StringView kPageNumber = u"PageNumber";
constexpr StringView kLastPageNumber = u"LastPageNumber";
constexpr StringView kIsLastPageNumberKnown = u"IsLastPageNumberKnown";
constexpr StringView kViewContext = u"ViewContext";
constexpr StringView kSubreportContext = u"SubreportContext";
constexpr StringView kSubreportName = u"SubreportName";
constexpr StringView kPositionX = u"PositionX";
constexpr StringView kPositionY = u"PositionY";
constexpr StringView kContainingGroup = u"ContainingGroupInfo";
constexpr StringView kGroupName = u"GroupName";
constexpr StringView kGroupPath = u"GroupPath";
constexpr StringView kGroupNamePath = u"GroupNamePath";

using Subreport = ISubreportRequestContext;

void SaveGroup(const ComPtr<ITotallerNodeID>& group, const Bag& bag) {
    bag.putStringUnlessEmpty(kGroupName, Get(group, &ITotallerNodeID::getGroupName));
    bag.putStringUnlessEmpty(kGroupNamePath, Get(group, &ITotallerNodeID::getGroupNamePath));
    // The path is an object of its own and may be null, so it is tested before its text is read.
    if (const auto path = Get(group, &ITotallerNodeID::getGroupPath)) {
        bag.putStringUnlessEmpty(kGroupPath, Get(path, &IGroupPath::getText));
    }
}

// Fills the group, or a new one in place of null.
ComPtr<ITotallerNodeID> LoadGroup(const Bag& bag, ComPtr<ITotallerNodeID> group) {
    if (!group) group = Create(coclass::TotallerNodeID);
    if (bag.contains(kGroupName)) Call(group, &ITotallerNodeID::putGroupName, bag.getString(kGroupName));
    if (bag.contains(kGroupNamePath)) {
        Call(group, &ITotallerNodeID::putGroupNamePath, bag.getString(kGroupNamePath));
    }
    if (bag.contains(kGroupPath)) {
        // A new path is filled first and then handed over, so a path object that the group already
        // holds is not edited in place.
        const auto path = Create(coclass::GroupPath);
        Call(path, &IGroupPath::putText, bag.getString(kGroupPath));
        Call(group, &ITotallerNodeID::putGroupPath, path);
    }
    return group;
}

void SaveSubreport(const ComPtr<Subreport>& subreport, const Bag& bag) {
    bag.putStringUnlessEmpty(kSubreportName, Get(subreport, &Subreport::getSubreportName));
    bag.putLongUnless(kPageNumber, Get(subreport, &Subreport::getPageNumber), 1);
    bag.putLongUnless(kPositionX, Get(subreport, &Subreport::getXPosition), 0);
    bag.putLongUnless(kPositionY, Get(subreport, &Subreport::getYPosition), 0);
    if (const auto group = Get(subreport, &Subreport::getContainingGroup)) {
        SaveGroup(group, bag.addBag(kContainingGroup));
    }
}

// Fills the subreport, or a new one in place of null.
ComPtr<Subreport> LoadSubreport(const Bag& bag, ComPtr<Subreport> subreport) {
    if (!subreport) subreport = Create(coclass::SubreportRequestContext);
    if (bag.contains(kSubreportName)) Call(subreport, &Subreport::putSubreportName, bag.getString(kSubreportName));
    // SaveSubreport leaves out page 1, so a missing key has to read as 1. A stored 0 or -3 is
    // raised to 1 as well.
    Call(subreport, &Subreport::putPageNumber, std::max(bag.getLong(kPageNumber, 1), 1));
    Call(subreport, &Subreport::putXPosition, bag.getLong(kPositionX));
    Call(subreport, &Subreport::putYPosition, bag.getLong(kPositionY));
    if (const Bag group = bag.getBag(kContainingGroup)) {
        Call(subreport, &Subreport::putContainingGroup,
             LoadGroup(group, Get(subreport, &Subreport::getContainingGroup)));
    }
    return subreport;
}

}  // namespace

Bag ReportPageAgent::saveReportState() {
    const Bag bag = ReportAgentBase::saveReportState();
    // A bag of their own keeps these keys apart from those of the base class.
    const Bag position = bag.addBag(kPosition);
    // On page 3 of a report known to end at page 12, the values 3, 12 and true are written; on
    // page 1 with a last page number of 0 and nothing known of the end, none of the three is.
    position.putLongUnless(kPageNumber, getPageNumber(), 1);
    position.putLongUnless(kLastPageNumber, cachedLastPageNumber_, 0);
    position.putBoolUnless(kIsLastPageNumberKnown, isLastPageNumberKnown_, false);
    if (const auto subreport = getSubreportContext()) SaveSubreport(subreport, position.addBag(kSubreportContext));
    if (const auto group = getViewContext()) SaveGroup(group, position.addBag(kViewContext));
    return bag;
}

void ReportPageAgent::loadReportState(const Bag& bag) {
    if (!bag) return;
    // The base class goes first, because the bag may name another report, and a change of report
    // source drops the position that is read below.
    ReportAgentBase::loadReportState(bag);
    const Bag position = bag.getBag(kPosition);
    if (!position) Raise(E_FAIL);

    if (const Bag subreport = position.getBag(kSubreportContext)) {
        Call(getView(), &IRequestContext::putSubreportContext, LoadSubreport(subreport, getSubreportContext()));
    }
    if (const Bag group = position.getBag(kViewContext)) {
        Call(getView(), &IRequestContext::putViewContext, LoadGroup(group, getViewContext()));
    }
    setPageNumber(position.getLong(kPageNumber, getPageNumber()));
    cachedLastPageNumber_ = position.getLong(kLastPageNumber, cachedLastPageNumber_);
    isLastPageNumberKnown_ = position.getBool(kIsLastPageNumberKnown, isLastPageNumberKnown_);
}

}  // namespace orvelline
