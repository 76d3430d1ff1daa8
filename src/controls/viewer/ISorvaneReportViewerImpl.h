// The page viewer and, by its virtual steps, the base of the interactive viewer. It is spread over files by subject:
// ViewerRequest, ViewerActions, ViewerCommands, ViewerDrillDown, ViewerExport, ViewerToolbar, ViewerLayout and
// ViewerMembers. ReportViewer.h puts the COM interface on top.
#pragma once

#include "controls/agents/ReportPageAgent.h"
#include "controls/framework/ToolbarBuilder.h"
#include "controls/viewer/ISorvaneReportViewerBaseImpl.h"
#include "controls/viewer/ViewList.h"
#include "controls/viewer/ViewerOptions.h"
#include "controls/viewer/Zoom.h"
#include "support/EventArgumentMap.h"

namespace orvelline {

// A place in the browser's window, in pixels. The layouts move a copy about, never the control's own.
struct ViewerArea {
    int32_t top;
    int32_t left;
    int32_t width;
    int32_t height;
};

inline constexpr int32_t kToolbarHeight = 60;

// The names of the page moves, both as toolbar commands and as queued actions.
namespace page_move {
inline constexpr StringView kFirst = u"first";
inline constexpr StringView kPrevious = u"prev";
inline constexpr StringView kNext = u"next";
inline constexpr StringView kLast = u"last";
inline constexpr StringView kGoTo = u"gotopage";
}  // namespace page_move

// The links of the export and print buttons, which need writeExportScript.
inline constexpr char16_t kExportDialogLink[] = u"javascript:doExport('exportdlg')";
inline constexpr char16_t kPrintDialogLink[] = u"javascript:doExport('printdlg')";

// What a page viewer adds to what a report control holds; its agent holds the rest.
struct ReportViewerFields {
    ViewerOptions options_;
    Zoom zoom_;
    ViewList viewList_;
    String searchText_;
    ComPtr<IToolbar> toolbar_;
    // The branch along which the group tree is open.
    String displayGroupPath_;
};

class ISorvaneReportViewerImpl : public ISorvaneReportViewerBaseImpl, protected ReportViewerFields {
public:
    // The members of ISorvaneReportViewer, which a class's own table extends.
    static const DispatchTable& ReportViewerMembers();
    const DispatchTable& dispatchTable() const override { return ReportViewerMembers(); }

protected:
    ISorvaneReportViewerImpl() : ISorvaneReportViewerBaseImpl(ISorvaneReportViewerEvents::iid) {}

    // The steps of the request cycle.
    ReportAgentBase& getReportAgent() override { return pageAgent_; }
    void loadViewState(const Bag& state) override;
    void updateViewState() override;
    void handleSorvaneEvent(StringView argument) override;
    void preRender() override;
    Bag saveViewState() override;
    void writeContainerStart(IHtmlTextWriter& writer, DeviceAdaptor& adaptor) override;
    void render(IHtmlTextWriter& writer) override;
    void writeContainerEnd(IHtmlTextWriter& writer, DeviceAdaptor& adaptor) override;
    void endRequest() override;
    void setAsideRequest(SetAside& aside) override;
    void refreshInternal() override;
    bool navigateToBookmark(StringView reportUri, StringView dataContext, StringView objectName) override;

    // The steps that a viewer with a frame of its own replaces.
    virtual void createToolbar();
    virtual void updateSize();
    virtual void initViewList();
    // Records the view that has just been entered.
    virtual void pushViewStackItem();
    virtual void writePageStartTag(IHtmlTextWriter& writer, const ViewerArea& area);
    virtual void writePageEndTag(IHtmlTextWriter& writer);

    // What the page script calls. All of it waits for updateViewState.
    void queueSearch(BSTR text, SrSearchDirection direction);
    void queueDrillDown(IGroupPath* path, BSTR groupName);
    // NavigateTo, into another report.
    HRESULT navigateToWithUri(BSTR reportUri, BSTR dataContext, BSTR objectName) noexcept;
    void queueZoomFactor(int32_t factor);
    int32_t queuedOrCurrentZoomFactor();
    HRESULT setPageToTreeRatio(double ratio);
    ComPtr<ISorvaneReportViewInfo> currentViewInfo() const;

    // Moves unless a sink of OnNavigate objects. A sink's failure is returned, not raised, so that it reaches the page
    // script with its own HRESULT.
    [[nodiscard]] HRESULT navigateToPage(int32_t page);
    // Fires no event, and returns its failure likewise.
    [[nodiscard]] HRESULT drillDownToTotallerNode(const ComPtr<IGroupPath>& path, StringView groupName,
                                                  StringView groupNamePath = {});
    // For a script's drill and a search result, which name no groups above the group: the report names them, so that
    // two groups of one name are told apart in the view list.
    [[nodiscard]] HRESULT drillDownToGroup(const ComPtr<IGroupPath>& path, StringView groupName);
    // Leaves every group and subreport, for the first page. Fires no event.
    void showMainReport();
    // Goes back to a view unless a sink of OnDrill objects.
    void viewListDrillDown(const ViewList::Item& item);
    ViewContext currentView() const;

    String pageLabel() const;
    bool isOnFirstPage() const;
    // False as long as the end is not known.
    bool isOnLastPage() const;
    bool isDrilledDown() const;
    // Whether the export and print dialogs can be opened from this page and browser.
    bool canOpenDialogs() const;
    ComPtr<IStrings> viewNames();
    void writeExportScript(IHtmlTextWriter& writer);

    // What layouts are made of.
    ViewerArea ownArea() const { return {top_, left_, width_, height_}; }
    bool showsGroupTree() const { return pageAgent_.hasGroupTree() && options_.isDisplayGroupTree; }
    // The group tree's share of a width.
    int32_t groupTreeWidth(int32_t width) const;
    // Writes the tree at the area's left and gives what remains beside it.
    ViewerArea renderGroupTree(IHtmlTextWriter& writer, ViewerArea area);
    // Gives the height of what was written.
    int32_t renderPage(IHtmlTextWriter& writer, const ViewerArea& area);

    ReportPageAgent pageAgent_;

private:
    void prepareContent();
    bool canShowGroupTree() const;

    void applyQueuedZoomFactor();
    void applyActionStack();
    HRESULT applyAction(const QueuedAction& action);
    HRESULT showPreviousPageInternal();
    HRESULT showNextPageInternal();
    HRESULT showLastPageInternal();

    HRESULT dispatchEvent(const EventArgumentMap& event);
    HRESULT onToolbarCommandInternal(const EventArgumentMap& event);
    HRESULT onPageNavigateInternal(StringView command, StringView value);
    // 0 unless it is one of the four moves. The page may lie outside the report.
    int32_t targetOfMove(StringView move);
    int32_t getCurrentPageNumber() const;
    void onSearchTextInternal(StringView wanted);
    // Whether the text was found.
    bool searchTextInternal(StringView wanted, SrSearchDirection direction);
    void onZoomInternal(int32_t index);
    void onViewListInternal(int32_t index);
    void onExportInternal(const EventArgumentMap& event);
    void renderExportDialog(bool isPrintMode);

    HRESULT onGroupTreeNavigateInternal(const EventArgumentMap& event);
    void onGroupTreeGrowInternal(const EventArgumentMap& event);
    void onChartDrillDownInternal(const EventArgumentMap& event);
    void onSubreportDrillDownInternal(const EventArgumentMap& event);
    HRESULT onDrillDownInternal(const EventArgumentMap& event);
    // Whether a sink handled it.
    bool fireDrillEvent(const ComPtr<ITotallerNodeID>& group);
    void showView(const ViewContext& view, int32_t page);
    // Enters the group, in the report or subreport that is on show.
    void updateViewContext(const ComPtr<ITotallerNodeID>& group, int32_t page);
    void addViewListItem(StringView name);
    ComPtr<IBookmarkTarget> resolveBookmark(StringView dataContext, StringView objectName);
    void showBookmarkTarget(const ComPtr<ITotallerNodeID>& group, int32_t page, bool isInSameReport);

    void addViewControls(ToolbarBuilder& tools);
    void addPageControls(ToolbarBuilder& tools);
    void addClosingControls(ToolbarBuilder& tools);
    void renderToolbar(IHtmlTextWriter& writer);

    bool pageScrollsByItself() const { return isOwnPage_ && !options_.isBestFitPage; }
    // Writes the toolbar at the area's top and gives what remains below it.
    ViewerArea renderToolbarAcross(IHtmlTextWriter& writer, ViewerArea area);
    void renderIEContent(IHtmlTextWriter& writer);
    void renderNetscapeContent(IHtmlTextWriter& writer);
    void renderDownLevelContent(IHtmlTextWriter& writer);
    // The toolbar's links, then the page: the renderers write them for the phone.
    void renderPhoneContent(IHtmlTextWriter& writer);
    PageHtmlParts renderPageParts();
    PageHtmlParts renderGroupTreeParts();
};

}  // namespace orvelline
