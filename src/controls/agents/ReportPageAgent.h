// The agent of the viewers that show a report page by page. It keeps the position in the report, prepares the pages
// and the group tree in the pre-render step, and renders them afterwards. Failures are raised as in the base.
#pragma once

#include <vector>

#include "contracts/GroupTree.h"
#include "contracts/SearchDirection.h"
#include "controls/agents/ReportAgentBase.h"
#include "controls/agents/ViewItemRendering.h"

namespace orvelline {

struct PageRenderSettings {
    String controlName{};
    String imageDirectory{};
    String imageHandlerUrl{};
    int32_t zoomFactor = 100;  // Percent.
    bool isSeparatePages = true;
    bool showAllPageIds = false;
    bool renderAsHtml32 = false;
    bool encodeHtmlForSingleLineFieldObjects = true;
};

class ReportPageAgent final : public ReportAgentBase {
public:
    ReportPageAgent();

    void setReportSource(const Variant& source) override;
    // Leaves the group that was drilled into, and keeps the page number.
    void refreshReport() override;
    ComPtr<IUnknown> getRequestContext() const override;
    void setRequestContext(IUnknown* context) override;
    void resetRequestContext() override;
    ComPtr<IReportStateInfo> getReportStateInfo() const override;
    void setReportStateInfo(IReportStateInfo* state) override;
    // E_FAIL for a bag that no page agent saved.
    void loadReportState(const Bag& bag) override;
    Bag saveReportState() override;
    bool isPageAgent() const override { return true; }
    void clearRequestCache() override;
    void setAside(SetAside& aside) override;

    // The agent's own, never null, which viewers change in place. A new source, formula, logon or parameter replaces
    // it, so it is not to be kept.
    ComPtr<IPageRequestContext> getPageRequestContext() const { return pageRequestContext_; }
    // The view inside it; null after a reset, until a state is set.
    ComPtr<IRequestContext> findView() const;
    // The same, made when it is missing.
    ComPtr<IRequestContext> getView();
    // Null in the main report.
    ComPtr<ISubreportRequestContext> getSubreportContext() const;
    // The group that was drilled into; null for the whole report or subreport.
    ComPtr<ITotallerNodeID> getViewContext() const;

    int32_t getPageNumber() const;
    void setPageNumber(int32_t page);
    // Asks the report, unless the number is known.
    int32_t getLastPageNumber();
    // While the last page is not known, the highest page seen.
    int32_t getCachedLastPageNumber() const { return cachedLastPageNumber_; }
    bool isLastPageNumberKnown() const { return isLastPageNumberKnown_; }
    void clearLastPageNumber();

    // Of the page prepared last. The size is in pixels.
    int32_t getPageWidth() const { return pageSize_.width; }
    int32_t getPageHeight() const { return pageSize_.height; }
    bool hasGroupTree() const { return hasGroupTree_; }

    bool getIsEnableDrillDown() const { return isEnableDrillDown_; }
    void setIsEnableDrillDown(bool enabled) { isEnableDrillDown_ = enabled; }
    // For the group tree's links.
    bool getIsSeparatePages() const { return isSeparatePages_; }
    void setIsSeparatePages(bool separate) { isSeparatePages_ = separate; }
    // The path along which the group tree is open.
    const String& getGroupTreeText() const { return displayGroupPath_; }
    void setGroupTreeText(StringView path) { displayGroupPath_ = path; }

    // Has the report check the logons and parameters, for a control that needs neither a page nor the tree.
    void confirmAccess();
    // Fetches the current page, or else every page of the view.
    void preparePage(bool isSeparatePages);
    // The tree below the group in view, which renderGroupTree will write; null when the report has none.
    ComPtr<IGroupTreeInstance> prepareGroupTree(StringView displayGroupPath);
    // The names of the groups down to the one at the path, as "/A/B"; empty when the report has no such group.
    String groupNamePathOf(IGroupPath& path);
    // Also sets the parts' page height. E_UNEXPECTED when no page was prepared.
    void renderPage(const RenderContext& context, const PageRenderSettings& settings, PageHtmlParts& parts) const;
    void renderGroupTree(const RenderContext& context, PageHtmlParts& parts) const;

    // These two give a copy of the page request context that leads to the target, and do not move the agent.
    ComPtr<IPageRequestContext> buildChartDrillDownRequest(int32_t x, int32_t y);
    ComPtr<IPageRequestContext> buildGroupTreeNavigationRequest(IGroupPath& path);
    // Whether the text was found on a page that lies in that direction from the current one. The agent moves there.
    bool searchText(int32_t startPage, StringView text, SrSearchDirection direction);
    ComPtr<IBookmarkTarget> applyBookmarkNavigation(IReportPartNavigationRequestContext& request);
    // An array of bytes; empty without a report source.
    Variant exportReport(IExportOptions& options);

private:
    struct PageSize {
        int32_t width = 800;
        int32_t height = 600;
    };

    Bstr getPromptingContext() const override;
    ComPtr<IPageRequestContext> copyOfContextOnPage(int32_t page) const;
    ComPtr<IGroupPath> getViewGroupPath() const;
    // The whole tree of the view's report; null when it has none.
    ComPtr<IGroupTreeInstance> fetchGroupTree();
    void dropPreparedObjects();
    void notePageFacts(IPageInstance& page);
    void attachPageContexts(IPageInstance& page) const;
    ComPtr<IPageRenderer> createPageRenderer(const RenderContext& context, const PageRenderSettings& settings) const;

    ComPtr<IPageRequestContext> pageRequestContext_;
    int32_t cachedLastPageNumber_ = 0;
    bool isLastPageNumberKnown_ = false;
    PageSize pageSize_;
    bool hasGroupTree_ = true;
    bool isSeparatePages_ = true;
    bool isEnableDrillDown_ = true;
    String displayGroupPath_;
    std::vector<ComPtr<IPageInstance>> pageObjects_;
    ComPtr<IGroupTreeInstance> groupTree_;
};

}  // namespace orvelline
