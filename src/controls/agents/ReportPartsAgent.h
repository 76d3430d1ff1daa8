// The agent of the parts viewer. It keeps the display settings and the paging position, fetches a page of report parts
// in the pre-render step, and renders it afterwards. Failures are raised as in the base.
#pragma once

#include <algorithm>

#include "contracts/PageContent.h"
#include "controls/agents/ReportAgentBase.h"
#include "controls/agents/ViewItemRendering.h"

namespace orvelline {

struct PartsSettings {
    int32_t recordNumber = 10;  // Records on a page.
    int32_t zoomFactor = 100;   // Percent.
    bool enableDrillDown = true;
    bool preserveLayout = false;
    bool rotateSections = false;
    bool hasBorder = false;
    bool isDisplayTitle = false;
    bool isDisplayHeadings = false;
};

// What the device can show. A message stands in for the rest.
struct PartsAllowed {
    bool images = true;
    bool crosstabs = true;
};

struct PartsRenderSettings {
    String controlName{};
    String imageDirectory{};
    String imageHandlerUrl{};
    bool hasPageNavigationLinks = true;
};

enum class PageMove { None, Next, Previous };

class ReportPartsAgent final : public ReportAgentBase {
public:
    ReportPartsAgent();

    void setReportSource(const Variant& source) override;
    void refreshReport() override;
    ComPtr<IUnknown> getRequestContext() const override;
    void setRequestContext(IUnknown* context) override;
    // Keeps the report state.
    void resetRequestContext() override;
    ComPtr<IReportStateInfo> getReportStateInfo() const override;
    void setReportStateInfo(IReportStateInfo* state) override;
    // E_FAIL for a bag that no parts agent saved.
    void loadReportState(const Bag& bag) override;
    Bag saveReportState() override;
    void clearRequestCache() override;
    void setAside(SetAside& aside) override;

    PartsSettings& settings() { return settings_; }
    bool isFirstPage() const { return pageNumber() == 1; }
    // False until a page has said so.
    bool isLastPage() const { return isLastPage_; }

    // Makes the move and fetches that page, unless the agent holds one already. An empty title leaves the page's own.
    void loadReportParts(IReportPartIDs& ids, PageMove move, PartsAllowed allowed, StringView title);
    // Appends nothing when no page was loaded.
    void renderReportParts(const RenderContext& context, const PartsRenderSettings& settings,
                           PageHtmlParts& parts) const;
    // The group at a point of a part that is a chart; may be null.
    ComPtr<ITotallerNodeID> resolveReportPartIDs(StringView name, StringView dataContext, int32_t x, int32_t y);

private:
    // The context's own, made when it is missing.
    ComPtr<IReportPartPaging> paging() const;
    int32_t pageNumber() const;
    // A number below 1 counts as 1.
    int32_t recordsPerPage() const { return std::max(settings_.recordNumber, 1); }
    // Gives the move that was made.
    PageMove movePaging(PageMove move);
    void computePageBookmarks(IReportPartIDs& ids);
    ComPtr<IReportRenderer> createRenderer(IRenderDevice& device) const;

    PartsSettings settings_;
    ComPtr<IReportPartRequestContext> partRequestContext_;
    // Of the first and the last record on the page: where "previous" and "next" start.
    String upBookmark_;
    String downBookmark_;
    bool isLastPage_ = false;
    ComPtr<IPageInstance> page_;
};

// The bookmark of a record that is known only by its index within a data context, which must not be empty.
String BookmarkInDataContext(StringView dataContext, int64_t record);

}  // namespace orvelline
