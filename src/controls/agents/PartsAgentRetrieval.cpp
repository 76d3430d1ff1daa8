// Fetches a page of report parts from the report source, and notes where the pages beside it start.
#include "controls/agents/PartSelection.h"
#include "controls/agents/ReportPartIDList.h"
#include "controls/agents/ReportPartsAgent.h"
#include "controls/agents/SourceDebugInfo.h"
#include "support/Items.h"
#include "support/Saturate.h"
#include "support/StringHelpers.h"

namespace orvelline {

// Fetches one page of parts and works out the bookmarks from which the next move will start.
// loadReportParts does nothing once a page is loaded; otherwise movePaging advances the stored
// position, the source answers a copy of the request, and computePageBookmarks notes where the new
// page begins and ends. Those bookmarks are what movePaging uses at the next move, so each load
// prepares the one after it. A failure of the source leaves by exception, before the logons are
// confirmed.
void ReportPartsAgent::loadReportParts(IReportPartIDs& ids, PageMove move, PartsAllowed allowed, StringView title) {
    if (page_) return;
    const auto source = getReportSource();
    if (!source) return;

    // The direction follows the move that was really made. Previous on page 1 comes back as None,
    // so the request then runs forward.
    const bool forward = movePaging(move) != PageMove::Previous;
    Call(partRequestContext_, &IReportPartRequestContext::putReportPartIDs, &ids);
    // Cloned after the move, so that the copy carries the new position, while the page size and
    // the direction are put on the copy alone.
    const auto request = Get(partRequestContext_, &IReportPartRequestContext::Clone, true);
    const auto requestPaging = Get(request, &IReportPartRequestContext::getPaging);
    Call(requestPaging, &IReportPartPaging::putRecordsPerPage, recordsPerPage());
    Call(requestPaging, &IReportPartPaging::putForward, forward);

    const Variant content = Get(source, &IReportSource::getReportPartsContent, request);
    if (!content.empty()) page_ = Get(Create(coclass::PageObjectBuilder), &IPageObjectBuilder::build, content);
    if (page_) {
        DisableSourceDebugInfo(page_.get());
        // Must run before the page is replaced below: the sections of the selection are built anew
        // and are given no positions.
        computePageBookmarks(ids);
        if (!settings_.preserveLayout || !allowed.images) {
            page_ = RetrieveReportParts(*page_, ids, settings_, allowed, getLocaleId());
        }
        if (!title.empty()) Call(page_, &IPageInstance::putTitle, title);
    }
    confirmLogOnInfos();
}

PageMove ReportPartsAgent::movePaging(PageMove move) {
    const auto position = paging();
    // A bookmark is left by an attempt of this request that the report refused: the move is made already.
    if (move == PageMove::None || !Get(position, &IReportPartPaging::getBookmark).empty()) return move;

    const int64_t number = pageNumber();
    const bool forward = move == PageMove::Next;
    // Forward needs a bookmark from an earlier page, and back needs a page number above 1.
    // Otherwise the position stays untouched.
    if (forward ? downBookmark_.empty() : number <= 1) return PageMove::None;
    Call(position, &IReportPartPaging::putBookmark, forward ? downBookmark_ : upBookmark_);
    // The number is held in 64 bits, so adding 1 to the largest 32-bit page number cannot overflow
    // before Saturate limits it.
    Call(position, &IReportPartPaging::putPageNumber, Saturate(forward ? number + 1 : number - 1));
    return move;
}

void ReportPartsAgent::computePageBookmarks(IReportPartIDs& ids) {
    if (Get(page_, &IPageInstance::getIsLastPage)) isLastPage_ = true;
    const auto sections = Get(page_, &IPageInstance::getSections);
    std::vector<ComPtr<ISectionPosition>> positions;
    if (sections) {
        for (const auto& section : Items(*sections)) positions.push_back(Get(section, &ISectionInstance::getPosition));
    }
    if (positions.empty()) return;

    // A move beyond the end gives the last page again. Counting it would put the number ahead of the page for good, and
    // a bookmark taken from that number beyond the report's end.
    const int32_t shown = Get(page_, &IPageInstance::getPageNumber);
    // If the stored number was raised from 5 to 6 and the report answers with its last page, 5,
    // the number goes back to 5. A page number below 1 is not taken over.
    if (isLastPage_ && shown >= 1 && shown < pageNumber()) Call(paging(), &IReportPartPaging::putPageNumber, shown);

    // The first position is known to be there, so the loop that drops missing positions from the
    // end stops at it at the latest.
    if (positions.front()) {
        while (!positions.back()) positions.pop_back();
        upBookmark_ = FormatPosition(*positions.front());
        downBookmark_ = FormatPosition(*positions.back());
    } else if (const auto parts = ReadReportPartIDs(ids); parts.empty() || parts.front().dataContext.empty()) {
        upBookmark_.clear();
        downBookmark_.clear();
    } else {
        // On page 3 with 10 records to a page, the end is 30, so the bookmarks are made for
        // records 20 and 29. The product is taken in 64 bits so that it does not overflow.
        const int64_t end = int64_t{pageNumber()} * recordsPerPage();
        upBookmark_ = BookmarkInDataContext(parts.front().dataContext, end - recordsPerPage());
        downBookmark_ = BookmarkInDataContext(parts.front().dataContext, end - 1);
    }
}

String BookmarkInDataContext(StringView dataContext, int64_t record) {
    WideStringBuilder index;
    index << record;
    if (Contains(dataContext, u"*")) return ReplaceAll(dataContext, u"*", index);

    String bookmark(dataContext);
    if (bookmark.starts_with(u'/') && !bookmark.ends_with(u'/')) {
        bookmark += u'/';
    } else if (!bookmark.ends_with(u'-')) {
        // Joins the number with a single hyphen: "Sales" and "Sales-" both give "Sales-29" for
        // record 29.
        bookmark += u'-';
    }
    return bookmark + index.toWString();
}

ComPtr<ITotallerNodeID> ReportPartsAgent::resolveReportPartIDs(StringView name, StringView dataContext, int32_t x,
                                                               int32_t y) {
    const auto source = getReportSource();
    if (!source) return nullptr;
    const auto request = Create(coclass::PartDrillDownRequest);
    Call(request, &IPartDrillDownRequest::putX, x);
    Call(request, &IPartDrillDownRequest::putY, y);
    // The name and data context travel as a list of one part, together with the report state, so
    // the source resolves the click under the current choices.
    Call(request, &IPartDrillDownRequest::putReportPartIDs, MakeReportPartIDs({{String(name), String(dataContext)}}));
    Call(request, &IPartDrillDownRequest::putReportStateInfo, getReportStateInfo());
    return Get(source, &IReportSource::drillDownReportPart, request);
}

}  // namespace orvelline
