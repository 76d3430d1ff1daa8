// The user's commands: which handler takes an event, and the toolbar's page moves, search and zoom.
#include <algorithm>

#include "controls/viewer/ISorvaneReportViewerImpl.h"
#include "controls/viewer/ViewerEvents.h"
#include "support/Boundary.h"
#include "support/Saturate.h"

namespace orvelline {

namespace {

constexpr StringView kCommandKey = u"tb";
constexpr StringView kTextKey = u"text";
constexpr StringView kIndexKey = u"index";

// A text box sends its own name when Enter is pressed in it.
bool IsGoToPage(StringView command) { return command == page_move::kGoTo || command == u"gototext"; }
bool IsSearch(StringView command) { return command == u"search" || command == u"searchtext"; }

}  // namespace

// The base class sees the raw argument first, then the parsed event goes to one handler. A failed
// result from that handler is raised here, since this method returns nothing.
void ISorvaneReportViewerImpl::handleSorvaneEvent(StringView argument) {
    CheckHR(NameFailure(u"handleSorvaneEvent failed", [&] {
        ISorvaneReportViewerBaseImpl::handleSorvaneEvent(argument);
        return dispatchEvent(ParseQueryString(argument));
    }));
}

// The first key found decides, in the order tested: an event with both "grp" and "tb" is a move in
// the group tree, and its toolbar command is not run.
HRESULT ISorvaneReportViewerImpl::dispatchEvent(const EventArgumentMap& event) {
    if (event.contains(u"grp")) return onGroupTreeNavigateInternal(event);
    if (event.contains(u"grow")) {
        onGroupTreeGrowInternal(event);
    } else if (event.contains(u"coord")) {
        onChartDrillDownInternal(event);
    } else if (event.contains(u"subrpt")) {
        onSubreportDrillDownInternal(event);
    } else if (event.contains(u"brch")) {
        return onDrillDownInternal(event);
    } else if (event.contains(kCommandKey)) {
        return NameFailure(u"onToolbarCommandInternal failed", [&] { return onToolbarCommandInternal(event); });
    }
    return S_OK;
}

HRESULT ISorvaneReportViewerImpl::onToolbarCommandInternal(const EventArgumentMap& event) {
    const String& command = event.getValue(kCommandKey);
    const String& value = event.getValue(kTextKey);
    // The event comes before any command is carried out. If a sink handles it, nothing below runs
    // and the result is still success.
    if (FireHandledEvent(*events(), ViewerEvent::OnToolbarCommand, command, value)) return S_OK;

    if (IsSearch(command)) {
        onSearchTextInternal(value);
    } else if (command == u"refresh") {
        refreshInternal();
    } else if (command == u"tglgrptree") {
        // The option is a VARIANT_BOOL, whose true is -1, so the negated value has to be
        // converted: 0 becomes -1, and -1 becomes 0.
        options_.isDisplayGroupTree = ToVariantBool(!options_.isDisplayGroupTree);
    } else if (command == u"zoom") {
        onZoomInternal(ParseLong(event.getValue(kIndexKey)));
    } else if (command == u"views") {
        onViewListInternal(ParseLong(event.getValue(kIndexKey)));
    } else if (command == u"srexport") {
        onExportInternal(event);
    } else if (command == u"exportdlg" || command == u"printdlg") {
        // Export and print share one dialog, and the flag says which of them was asked for.
        renderExportDialog(command == u"printdlg");
    } else {
        // Whatever is not known above is tried as a page move. A command that is no move either
        // gets target 0 and does nothing.
        return onPageNavigateInternal(command, value);
    }
    return S_OK;
}

HRESULT ISorvaneReportViewerImpl::onPageNavigateInternal(StringView command, StringView value) {
    return NameFailure(u"onPageNavigateInternal failed", [&] {
        // For a typed page the text is parsed, for the other moves the target is worked out from
        // the current page. Previous on page 1 gives 0, so the page stays and no event is fired.
        const int32_t page = IsGoToPage(command) ? ParseLong(value) : targetOfMove(command);
        // A page beyond the end is for the report to settle.
        return page < 1 ? S_OK : navigateToPage(page);
    });
}

int32_t ISorvaneReportViewerImpl::targetOfMove(StringView move) {
    if (move == page_move::kFirst) return 1;
    // The sum is done in 64 bits and then brought back into range: from page 2147483647 the next
    // page stays 2147483647 and does not overflow.
    if (move == page_move::kPrevious) return Saturate(int64_t{getCurrentPageNumber()} - 1);
    if (move == page_move::kNext) return Saturate(int64_t{getCurrentPageNumber()} + 1);
    if (move == page_move::kLast) return pageAgent_.getLastPageNumber();
    // 0 is the sign for a name that is not a move.
    return 0;
}

int32_t ISorvaneReportViewerImpl::getCurrentPageNumber() const {
    return NameFailure(u"getCurrentPageNumber failed", [&] { return pageAgent_.getPageNumber(); });
}

// A negative page, which a script may ask for, is none: nothing moves, and no event is fired. Page 0 is the first.
HRESULT ISorvaneReportViewerImpl::navigateToPage(int32_t page) {
    if (page < 0) return S_OK;
    return Boundary(lcid_, [&] {
        // The page is lifted to 1 before the event, so sinks are told the page that would really
        // be shown. A handled event leaves the page number as it was, and the call still succeeds.
        const int32_t target = std::max(page, 1);
        if (!FireHandledEvent(*events(), ViewerEvent::OnNavigate, target)) pageAgent_.setPageNumber(target);
    });
}

void ISorvaneReportViewerImpl::onSearchTextInternal(StringView wanted) {
    NameFailure(u"onSearchTextInternal failed", [&] {
        // When nothing is found, the end-of-search message takes the place of the wanted text.
        // Empty text ends the same way.
        searchText_ = searchTextInternal(wanted, SrSearchDirection::srForward) ? wanted : text(StringId::EndOfSearch);
    });
}

bool ISorvaneReportViewerImpl::searchTextInternal(StringView wanted, SrSearchDirection direction) {
    return NameFailure(u"searchTextInternal failed", [&] {
        // The search is given the page after the current one: from page 3 it is 4. Empty text is
        // turned away before the report is asked.
        if (wanted.empty() || !pageAgent_.searchText(targetOfMove(page_move::kNext), wanted, direction)) return false;
        // Set only after a hit, so a search without one keeps the former navigation target.
        pageAgent_.setNavigationTarget({.drillName = String(wanted)});
        return true;
    });
}

void ISorvaneReportViewerImpl::onZoomInternal(int32_t index) {
    // The toolbar sends an index into the zoom choices, while a script queues the factor itself.
    NameFailure(u"onZoomInternal failed", [&] { zoom_.select(index); });
}

}  // namespace orvelline
