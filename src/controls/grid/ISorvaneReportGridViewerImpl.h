// The grid viewer behind its interface. Its rows come from the report document; its agent serves the group tree and
// the prompts. It is spread over GridRequest, GridCommands, GridLayout and GridToolbars.
#pragma once

#include "contracts/Grid.h"
#include "contracts/ReportDocument.h"
#include "controls/agents/ReportPageAgent.h"
#include "controls/viewer/ISorvaneReportViewerBaseImpl.h"

namespace orvelline {

// What a grid viewer adds to what a report control holds; its agent holds the rest.
struct ReportGridViewerFields {
    ComPtr<IReportDocument> document_;
    ComPtr<IColumnFormats> columnFormats_;
    int32_t pageSize_ = 50;
    double gridToTreeRatio_ = 3.0;
    bool hasGotoRecordButton_ = true;
    bool hasToggleGroupTreeButton_ = true;
    bool hasToggleViewButton_ = true;
    bool isBestFitGrid_ = true;
    bool isDisplayGroupTree_ = true;
    bool isDisplayBottomToolbar_ = true;
    bool isDisplayTopToolbar_ = true;

    // The user's choice, where isDisplayGroupTree_ is the page's.
    bool showGroupTree_ = true;
    // The records of one group, in place of one level of all groups.
    bool isFlatView_ = false;
    // The first row of the batch, counted from 0. Never negative.
    int32_t startRecordNumber_ = 0;
    // The path along which the tree is open, and that of the group whose rows are shown.
    String displayGroupPath_;
    String dataDisplayGroupPath_;
};

class ISorvaneReportGridViewerImpl : public ISorvaneReportViewerBaseImpl, protected ReportGridViewerFields {
protected:
    ISorvaneReportGridViewerImpl();

    IUnknown* findInterface(const GUID& id) noexcept override;

    ReportAgentBase& getReportAgent() override { return pageAgent_; }
    void initReportAgent() override;
    void loadViewState(const Bag& state) override;
    void updateViewState() override;
    void handleSorvaneEvent(StringView argument) override;
    void preRender() override;
    Bag saveViewState() override;
    void render(IHtmlTextWriter& writer) override;
    void endRequest() override;
    void setAsideRequest(SetAside& aside) override;
    // A grid shows its document and no other report, so a posted navigation is undone.
    bool navigateToBookmark(StringView, StringView, StringView) override { return true; }

    void queueFlatView(bool isFlat);
    // What is queued, else the view on show.
    bool queuedFlatView();

private:
    bool reachReport(bool preparesGroupTree);
    void prepareGroupTree();
    bool showsGroupTree() const { return isDisplayGroupTree_ && showGroupTree_; }

    void onToolbarCommandInternal(const EventArgumentMap& event);
    void showGroup(StringView path);
    int32_t calculateStartRecordNumber() const;
    void setStartRecordNumber(int64_t number);
    int64_t batchSize() const;
    // The rows of the view on show; null when it has no columns. Leaves only their formats in columnFormats_.
    ComPtr<IRowset> getRowset();
    // Moves the cursor. Nothing when the end of the rows is not known.
    static std::optional<int32_t> CountRecords(IRowset* rows);

    void renderTotaller(IHtmlTextWriter& writer);
    void renderGrid(IHtmlTextWriter& writer);
    ComPtr<IGridContent> createGridContent();
    ComPtr<IGridRenderer> createGridRenderer() const;
    void writeScrolling(IHtmlTextWriter& writer, double shareOfWidth, StringView markup) const;

    // Both are empty without rows.
    ComPtr<IToolbar> createTopToolbar(IRowset* rows) const;
    ComPtr<IToolbar> createBottomToolbar(IRowset* rows) const;
    void addViewButtons(ToolbarBuilder& tools) const;
    void addBatchButtons(ToolbarBuilder& tools, int32_t count) const;
    void addGotoRecord(ToolbarBuilder& tools, std::optional<int32_t> count) const;

    ReportPageAgent pageAgent_;
};

}  // namespace orvelline
