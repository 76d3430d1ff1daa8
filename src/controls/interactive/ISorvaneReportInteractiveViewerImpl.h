// A page viewer in a frame of its own, which hosts the search wizard. Where the frame cannot be shown, on a plain
// browser and during a prompt, it is laid out as a page viewer. It is spread over InteractiveRequest,
// InteractiveCommands, InteractiveToolbars and InteractiveFrame.
#pragma once

#include <optional>

#include "contracts/InteractiveViewer.h"
#include "controls/viewer/ISorvaneReportViewerImpl.h"

namespace orvelline {

// What the frame and its wizard add to what a page viewer holds.
struct InteractiveViewerFields {
    struct PageFlags {
        bool isOwnPage;
        bool isOwnForm;
    };

    ComPtr<IBooleanSearchControl> wizard_;
    // These two keep the very value that was put.
    VARIANT_BOOL enableBooleanSearch_ = VARIANT_TRUE;
    VARIANT_BOOL hasBooleanSearchButton_ = VARIANT_TRUE;
    bool hasPageBottomToolbar_ = true;
    bool hasHelpButton_ = true;
    bool hasHeaderArea_ = true;
    bool resultsExport_ = false;
    String pageLogo_ = u"mlogo.gif";
    String pageTitle_;

    bool isWizardShown_ = false;
    bool isFirstPageHit_ = true;
    // What EnableBooleanSearch was before a request switched it off.
    std::optional<VARIANT_BOOL> enabledByPage_;

    // These last for one request.
    bool wizardSearchesShownReport_ = false;
    bool showsCredits_ = false;
    bool wizardUsesEventLinks_ = false;
    std::optional<PageFlags> flagsBeforeExport_;
    ViewList viewStack_;
    ComPtr<IToolbar> topToolbar_;
    ComPtr<IToolbar> bottomToolbar_;
    ComPtr<IToolbar> wizardButtonToolbar_;
    int32_t nextMenuNumber_ = 0;
};

class ISorvaneReportInteractiveViewerImpl : public ISorvaneReportViewerImpl, protected InteractiveViewerFields {
protected:
    void initReportAgent() override;
    void loadViewState(const Bag& state) override;
    void updateViewState() override;
    void handleSorvaneEvent(StringView argument) override;
    void preRender() override;
    Bag saveViewState() override;
    bool needsPostBackScript() override { return !resultsExport_; }
    void render(IHtmlTextWriter& writer) override;
    void endRequest() override;
    void abandonRequest() override;
    void clearRequestFlags() override;
    void setAsideRequest(SetAside& aside) override;

    void refreshInternal() override;
    void createToolbar() override;
    void updateSize() override;
    void initViewList() override;
    void pushViewStackItem() override;
    void writePageStartTag(IHtmlTextWriter& writer, const ViewerArea& area) override;

    // The page script's word, which no request can overrule.
    void setEnableBooleanSearch(VARIANT_BOOL enabled);

private:
    static constexpr StringView kToggleWizardCommand = u"tglbsearch";
    // Between the top toolbar and the page.
    static constexpr int32_t kPageTopGap = 15;

    bool canRenderAsInteractiveViewer() const;
    bool canUseWizard() const { return wizard_ && enableBooleanSearch_; }
    bool showsWizard() const { return canUseWizard() && isWizardShown_; }
    void setFirstPageHit(bool isFirst);
    void adjustBooleanSearchShowing();
    void informWizardDocument();
    void turnWizardToShownReport();
    void closeWizard();
    void prepareWizard();
    void giveWizardEventLinks();

    // Whether the event was one of the frame's own commands, which go no further.
    bool onFrameCommand(const EventArgumentMap& event);
    void onViewStackCommand(const EventArgumentMap& event);
    void onTableExport(StringView format);
    String exportedLinkPrefix();
    void restorePageFlags();
    void onEnableSearchCommand(StringView value);
    void passEventToWizard(StringView argument);
    void onBooleanSearchNavigateTo(int32_t page, int32_t section, const ComPtr<IGroupPath>& path, StringView fieldValue,
                                   StringView groupName);

    void createTopToolbar();
    void addViewTools(ToolbarBuilder& tools);
    void addDialogTools(ToolbarBuilder& tools);
    void addClosingTools(ToolbarBuilder& tools);
    // The item at `current` is marked as the one on show; -1 marks none.
    void addMenu(ToolbarBuilder& tools, StringView command, StringView image, double width,
                 const ComPtr<IStrings>& items, int32_t current = -1);
    void createBottomToolbar();
    void addWizardButton();
    void renderToolbarObject(IHtmlTextWriter& writer, IToolbar& toolbar);

    void renderFrame(IHtmlTextWriter& writer);
    void renderIncludes(IHtmlTextWriter& writer) const;
    void renderHeader(IHtmlTextWriter& writer) const;
    void renderPageArea(IHtmlTextWriter& writer);
    void renderTopToolbarRow(IHtmlTextWriter& writer);
    void renderBottomToolbarRow(IHtmlTextWriter& writer, int32_t top);
    Bstr renderCredits() const;
    const DeviceAdaptor& requireAdaptor() const;
};

}  // namespace orvelline
