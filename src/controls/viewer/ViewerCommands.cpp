// The user's commands: which handler takes an event, and the toolbar's page moves, search and zoom.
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

void ISorvaneReportViewerImpl::handleSorvaneEvent(StringView argument) {
    CheckHR(NameFailure(u"handleSorvaneEvent failed", [&] {
        ISorvaneReportViewerBaseImpl::handleSorvaneEvent(argument);
        return dispatchEvent(ParseQueryString(argument));
    }));
}

HRESULT ISorvaneReportViewerImpl::dispatchEvent(const EventArgumentMap& event) {
    if (event.contains(u"grp")) return onGroupTreeNavigateInternal(event);
    if (event.contains(u"grow")) {
        displayGroupPath_ = event.getValue(u"grow");
    } else if (event.contains(u"coord")) {
        onChartDrillDownInternal(event);
    } else if (event.contains(u"subrpt")) {
        onSubreportDrillDownInternal(event);
    } else if (event.contains(u"brch")) {
        onDrillDownInternal(event);
    } else if (event.contains(kCommandKey)) {
        return NameFailure(u"onToolbarCommandInternal failed", [&] { return onToolbarCommandInternal(event); });
    }
    return S_OK;
}

HRESULT ISorvaneReportViewerImpl::onToolbarCommandInternal(const EventArgumentMap& event) {
    const String& command = event.getValue(kCommandKey);
    const String& value = event.getValue(kTextKey);
    if (FireHandledEvent(*events(), ViewerEvent::OnToolbarCommand, command, value)) return S_OK;

    if (IsSearch(command)) {
        onSearchTextInternal(value);
    } else if (command == u"refresh") {
        refreshInternal();
    } else if (command == u"tglgrptree") {
        options_.isDisplayGroupTree = ToVariantBool(!options_.isDisplayGroupTree);
    } else if (command == u"zoom") {
        zoom_.select(ParseLong(event.getValue(kIndexKey)));
    } else if (command == u"views") {
        onViewListInternal(ParseLong(event.getValue(kIndexKey)));
    } else if (command == u"srexport") {
        onExportInternal(event);
    } else if (command == u"exportdlg" || command == u"printdlg") {
        renderExportDialog(command == u"printdlg");
    } else {
        return onPageNavigateInternal(command, value);
    }
    return S_OK;
}

HRESULT ISorvaneReportViewerImpl::onPageNavigateInternal(StringView command, StringView value) {
    return NameFailure(u"onPageNavigateInternal failed", [&] {
        const int32_t page = IsGoToPage(command) ? ParseLong(value) : targetOfMove(command).value_or(0);
        // A page beyond the end is for the report to settle.
        return page < 1 ? S_OK : navigateToPage(page);
    });
}

std::optional<int32_t> ISorvaneReportViewerImpl::targetOfMove(StringView move) {
    const int64_t current = pageAgent_.getPageNumber();
    if (move == page_move::kFirst) return 1;
    if (move == page_move::kPrevious) return Saturate(current - 1);
    if (move == page_move::kNext) return Saturate(current + 1);
    if (move == page_move::kLast) return pageAgent_.getLastPageNumber();
    return std::nullopt;
}

HRESULT ISorvaneReportViewerImpl::navigateToPage(int32_t page) {
    return Boundary(lcid_, [&] {
        if (page >= 0 && !FireHandledEvent(*events(), ViewerEvent::OnNavigate, page)) pageAgent_.setPageNumber(page);
    });
}

void ISorvaneReportViewerImpl::onSearchTextInternal(StringView wanted) {
    NameFailure(u"onSearchTextInternal failed", [&] {
        searchText_ = searchTextInternal(wanted, SrSearchDirection::srForward) ? wanted : text(StringId::EndOfSearch);
    });
}

bool ISorvaneReportViewerImpl::searchTextInternal(StringView wanted, SrSearchDirection direction) {
    return NameFailure(u"searchTextInternal failed", [&] {
        const int32_t startPage = Saturate(int64_t{pageAgent_.getPageNumber()} + 1);
        if (wanted.empty() || !pageAgent_.searchText(startPage, wanted, direction)) return false;
        pageAgent_.setNavigationTarget({.drillName = String(wanted)});
        return true;
    });
}

}  // namespace orvelline
