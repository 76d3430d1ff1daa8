// Fetches pages and the group tree from the report source, and has them written.
#include <algorithm>

#include "contracts/RenderEvents.h"
#include "controls/agents/ReportPageAgent.h"
#include "controls/agents/SourceDebugInfo.h"
#include "support/ComCall.h"
#include "support/Saturate.h"
#include "support/StringHelpers.h"
#include "support/VariantConversion.h"
#include "support/WebFiles.h"

namespace orvelline {
namespace {

// Takes a snapshot of a group for the page. A group without a path gets an empty path text and
// level 0, but keeps its name.
ComPtr<IPageGroupInfo> CopyGroupInfo(const ComPtr<ITotallerNodeID>& group) {
    if (!group) return nullptr;
    const auto path = Get(group, &ITotallerNodeID::getGroupPath);
    auto copy = Create(coclass::PageGroupInfo);
    Call(copy, &IPageGroupInfo::putGroupPath, path ? Get(path, &IGroupPath::getText) : Bstr());
    Call(copy, &IPageGroupInfo::putGroupName, Get(group, &ITotallerNodeID::getGroupName));
    Call(copy, &IPageGroupInfo::putLevel, path ? Get(path, &IGroupPath::getLevel) : 0);
    return copy;
}

ComPtr<IPageSubreportInfo> CopySubreportContext(const ComPtr<ISubreportRequestContext>& subreport) {
    using Source = ISubreportRequestContext;
    if (!subreport) return nullptr;
    auto copy = Create(coclass::PageSubreportInfo);
    // A subreport outside any group passes null through CopyGroupInfo, and the copy then has a
    // null containing group.
    Call(copy, &IPageSubreportInfo::putContainingGroup, CopyGroupInfo(Get(subreport, &Source::getContainingGroup)));
    Call(copy, &IPageSubreportInfo::putSubreportName, Get(subreport, &Source::getSubreportName));
    Call(copy, &IPageSubreportInfo::putPageNumber, Get(subreport, &Source::getPageNumber));
    return copy;
}

// The whole tree when it has no such group.
ComPtr<IGroupTreeInstance> TreeBelow(const ComPtr<IGroupTreeInstance>& tree, const ComPtr<IGroupPath>& path) {
    // An empty path stands for the root, so it is answered like a missing one, without asking for
    // a subtree.
    if (!path || Get(path, &IGroupPath::get_Count) == 0) return tree;
    const auto subtree = TryGet(tree, &IGroupTreeInstance::getSubtree, CollectionToLongArray(path.get()));
    return subtree && *subtree ? *subtree : tree;
}

}  // namespace

// The number of pages is the cheapest answer that needs the data.
void ReportPageAgent::confirmAccess() {
    // The number is dropped here: the call is made only so that the source has to reach its data
    // before the logon infos are confirmed.
    const auto source = getReportSource();
    if (!source) return;
    Get(source, &IReportSource::computeLastPageNumber, getView());
    confirmLogOnInfos();
}

void ReportPageAgent::preparePage(bool isSeparatePages) {
    // Cleared before anything can end the method early, so pages of an earlier request are never
    // left behind. If no page is added after this, renderPage raises E_UNEXPECTED.
    pageObjects_.clear();
    const auto source = getReportSource();
    if (!source) return;

    const int32_t first = isSeparatePages ? getPageNumber() : 1;
    // Both bounds are fixed before the loop, since notePageFacts may change the page number and
    // the cached last page while it runs.
    const int32_t last = isSeparatePages ? first : getLastPageNumber();
    const auto builder = Create(coclass::PageObjectBuilder);
    // The counter is wider than the bounds, so that ++number cannot overflow when the last page is
    // the largest int32_t.
    for (int64_t number = first; number <= last; ++number) {
        const Variant content = Get(source, &IReportSource::getPageContent, copyOfContextOnPage(Saturate(number)));
        if (content.empty()) continue;
        const auto page = Get(builder, &IPageObjectBuilder::build, content);
        if (!page) continue;

        DisableSourceDebugInfo(page.get());
        notePageFacts(*page);
        // Each page is searched on its own, so with all pages in one document there can be a
        // highlight on several of them.
        if (navigationTarget()) MatchStringTriple(*page, *navigationTarget());
        attachPageContexts(*page);
        pageObjects_.push_back(page);
    }
    confirmLogOnInfos();
}

void ReportPageAgent::notePageFacts(IPageInstance& page) {
    // Called once for each page, so after several pages the group tree flag and the known flag
    // tell of the last one built. A width or height that is not positive leaves the earlier size
    // in place.
    hasGroupTree_ = Get(page, &IPageInstance::getHasGroupTree);
    if (const int32_t twips = Get(page, &IPageInstance::getWidth); twips > 0) pageSize_.width = twips / kTwipsPerPixel;
    if (const int32_t twips = Get(page, &IPageInstance::getHeight); twips > 0) {
        pageSize_.height = twips / kTwipsPerPixel;
    }

    const int32_t number = TryGet(page, &IPageInstance::getPageNumber).value_or(0);
    isLastPageNumberKnown_ = number == TryGet(page, &IPageInstance::getLastPageNumber).value_or(0);
    // A page that calls itself the last settles the count, even downwards, and pulls the page
    // number back: if page 9 was asked for and page 7 of 7 came, both become 7. Otherwise the page
    // only proves that the report is at least that long, so a cached 5 stays 5 after page 3 and
    // becomes 6 after page 6.
    if (isLastPageNumberKnown_) {
        cachedLastPageNumber_ = number;
        if (number < getPageNumber()) setPageNumber(number);
    } else {
        cachedLastPageNumber_ = std::max(cachedLastPageNumber_, number);
    }
}

void ReportPageAgent::attachPageContexts(IPageInstance& page) const {
    // Failures are ignored here, so a page that refuses its contexts is still shown.
    TryCall(page, &IPageInstance::putViewContext, CopyGroupInfo(getViewContext()));
    TryCall(page, &IPageInstance::putSubreportContext, CopySubreportContext(getSubreportContext()));
}

ComPtr<IGroupTreeInstance> ReportPageAgent::prepareGroupTree(StringView displayGroupPath) {
    // Reset first, so that a request without a tree does not leave the previous one for
    // renderGroupTree, which draws this member and displayGroupPath_.
    groupTree_ = nullptr;
    displayGroupPath_ = displayGroupPath;
    const auto tree = fetchGroupTree();
    if (!tree) return nullptr;
    groupTree_ = TreeBelow(tree, getViewGroupPath());
    confirmLogOnInfos();
    return groupTree_;
}

// The entries of the tree are the groups' names.
String ReportPageAgent::groupNamePathOf(IGroupPath& path) {
    // Walks down from the root, one level longer each time: for the path 2-0 it asks for the
    // subtrees at "2" and "2-0" and joins the texts of their top entries, as in "/Europe/France".
    // It uses the full tree from fetchGroupTree, not the one that prepareGroupTree cut to the
    // view, because the positions count from the root.
    const int32_t count = Get(path, &IGroupPath::get_Count);
    const auto tree = count > 0 ? fetchGroupTree() : nullptr;
    if (!tree) return {};
    String namePath;
    std::vector<String> positions;
    for (int32_t level = 0; level < count; ++level) {
        positions.push_back(ToString(Get(path, &IGroupPath::get_Item, level).toLong()));
        const auto above = Create(coclass::GroupPath);
        Call(above, &IGroupPath::putText, JoinText(positions, u"-"));
        const auto group = TryGet(tree, &IGroupTreeInstance::getSubtree, CollectionToLongArray(above.get()));
        // One group that cannot be found empties the whole answer, so a caller never gets a path
        // that stops halfway.
        if (!group || !*group) return {};
        namePath += u"/" + Get(Get(*group, &IGroupTreeInstance::getTopEntry), &IGroupTreeEntry::getText).str();
    }
    return namePath;
}

ComPtr<IGroupTreeInstance> ReportPageAgent::fetchGroupTree() {
    // Asks the source anew on each call and stores nothing. Null means that there is no source or
    // that it gave no content.
    const auto source = getReportSource();
    if (!source) return nullptr;
    const auto request = Create(coclass::GroupTreeRequest);
    Call(request, &IGroupTreeRequest::putRequestContext, findView());
    const Variant content = Get(source, &IReportSource::getGroupTreeContent, request);
    if (content.empty()) return nullptr;
    const auto tree = Get(Create(coclass::GroupTreeBuilder), &IGroupTreeBuilder::build, content);
    DisableSourceDebugInfo(tree.get());
    return tree;
}

ComPtr<IPageRenderer> ReportPageAgent::createPageRenderer(const RenderContext& context,
                                                          const PageRenderSettings& settings) const {
    auto renderer = Create(coclass::PageRenderer);
    context.applyTo(*renderer);
    // The setting can only lower the mode: a browser that is not uplevel does not get the richer
    // one by leaving renderAsHtml32 off.
    Call(renderer, &IPageRenderer::putOutputMode, HtmlMode(context.isUplevel() && !settings.renderAsHtml32));
    Call(renderer, &IPageRenderer::putIsSeparatePages, settings.isSeparatePages);
    Call(renderer, &IPageRenderer::putImageDirectory, settings.imageDirectory);
    Call(renderer, &IPageRenderer::putImageHandlerUrl, settings.imageHandlerUrl);
    Call(renderer, &IPageRenderer::putEncodeHtmlForSingleLineFieldObjects,
         settings.encodeHtmlForSingleLineFieldObjects);
    Call(renderer, &IPageRenderer::putControlName, settings.controlName);
    Call(renderer, &IPageRenderer::putEnableDrillDown, isEnableDrillDown_);
    Call(renderer, &IPageRenderer::putShowAllPageIds, settings.showAllPageIds);
    Call(renderer, &IPageRenderer::putLeftOffset, 0);
    // The renderer limits a zoom that it cannot use, or keeps its own.
    TryCall(renderer, &IPageRenderer::putZoom, settings.zoomFactor * 0.01);
    // An empty target is not passed on, which leaves the renderer with its own.
    if (!getHyperlinkTarget().empty()) Call(renderer, &IPageRenderer::putHyperlinkTarget, getHyperlinkTarget());
    if (const auto path = getViewGroupPath()) {
        Call(renderer, &IPageRenderer::putViewGroupPath, Get(path, &IGroupPath::getText));
    }
    return renderer;
}

// Writes the pages that preparePage left in pageObjects_, so that method must have run first.
// Every page gets a new renderer with its own top offset; what they share is the parts and, for an
// uplevel browser with all pages in one document, the multi-page context.
void ReportPageAgent::renderPage(const RenderContext& context, const PageRenderSettings& settings,
                                 PageHtmlParts& parts) const {
    context.check();
    if (pageObjects_.empty()) Raise(E_UNEXPECTED);

    ComPtr<IMultiPageRenderContext> document;
    if (!settings.isSeparatePages && context.isUplevel()) document = Create(coclass::MultiPageRenderContext);

    // A sink may start another request of the control, which prepares pages of its own while these are written.
    const std::vector<ComPtr<IPageInstance>> pages = pageObjects_;
    // Two sums are kept, as pages are placed by their full height but reported by their content.
    // With two pages 1000 high holding 900 and 400 of content, the tops are 0 and 1000, and
    // parts.pageHeight is 1300. The sums are 64 bits wide so that many pages cannot overflow them
    // before they are narrowed.
    int64_t top = 0;
    int64_t contentHeight = 0;
    for (const auto& page : pages) {
        const auto renderer = createPageRenderer(context, settings);
        if (document) Call(renderer, &IPageRenderer::putMultiPageContext, document);
        Call(renderer, &IPageRenderer::putTopOffset, Saturate(top));
        RenderViewItem(*renderer, view_item::kPage, page.get(), context, ScriptAndStyle::Capture, parts);
        top += Get(renderer, &IPageRenderer::getPageHeight);
        contentHeight += Get(renderer, &IPageRenderer::getContentHeight);
    }
    parts.pageHeight = Saturate(contentHeight);
}

void ReportPageAgent::renderGroupTree(const RenderContext& context, PageHtmlParts& parts) const {
    context.check();
    const auto renderer = Create(coclass::GroupTreeRenderer);
    context.applyTo(*renderer);
    Call(renderer, &IGroupTreeRenderer::putOutputMode, HtmlMode(context.isUplevel()));
    Call(renderer, &IGroupTreeRenderer::putImageFolder, WebFilePath(u"images/tree/"));
    Call(renderer, &IGroupTreeRenderer::putIsSeparatePages, isSeparatePages_);
    Call(renderer, &IGroupTreeRenderer::putEnableDrillDown, isEnableDrillDown_);
    Call(renderer, &IGroupTreeRenderer::putDisplayGroupPath, displayGroupPath_);
    Call(renderer, &IGroupTreeRenderer::putExpandAll, false);
    Call(renderer, &IGroupTreeRenderer::putMaxLevels, 0);
    // The local pointer holds a reference of its own, so the tree outlives a prepareGroupTree call
    // that resets the member during the rendering.
    const ComPtr<IGroupTreeInstance> tree = groupTree_;  // As for the pages.
    RenderViewItem(*renderer, view_item::kGroupTree, tree.get(), context, ScriptAndStyle::InPlace, parts);
}

}  // namespace orvelline
