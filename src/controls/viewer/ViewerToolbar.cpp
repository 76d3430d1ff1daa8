// The page viewer's toolbar: built in the pre-render step, when the page is settled, and written by the layouts.
#include "controls/viewer/ISorvaneReportViewerImpl.h"
#include "support/ResourceStrings.h"
#include "support/WebFiles.h"
#include "support/WriteHtml.h"

namespace orvelline {

namespace {

constexpr ToolbarSize kListSize{95, 23};

void PlaceToolbar(IToolbar& toolbar) {
    Call(toolbar, &IToolbar::putLeft, 0.0);
    Call(toolbar, &IToolbar::putLeftUnit, u"px");
    Call(toolbar, &IToolbar::putTop, 0.0);
    Call(toolbar, &IToolbar::putTopUnit, u"px");
    Call(toolbar, &IToolbar::putWidth, 800.0);
    Call(toolbar, &IToolbar::putWidthUnit, u"px");
    Call(toolbar, &IToolbar::putHeight, kToolbarHeight);
    Call(toolbar, &IToolbar::putHeightUnit, u"px");
}

void KeepOnlyWhatPhonesCanUse(ViewerOptions& options) {
    for (VARIANT_BOOL* option :
         {&options.hasToggleGroupTreeButton, &options.hasExportButton, &options.hasPrintButton, &options.hasViewList,
          &options.hasGotoPageButton, &options.hasSearchButton, &options.hasZoomFactorList}) {
        *option = VARIANT_FALSE;
    }
}

// The image has the button's name, followed by "d" when it is greyed.
void AddCommandButton(ToolbarBuilder& tools, StringView command, StringView tooltip, bool enabled = true,
                      IToolbarTextBoxControl* textBox = nullptr) {
    const String image = String(command) + (enabled ? u".gif" : u"d.gif");
    tools.addButton({.id = command, .image = image, .tooltip = tooltip, .textBox = textBox, .enabled = enabled});
}

void AddList(ToolbarBuilder& tools, StringView command, const ComPtr<IStrings>& items, int32_t selectedIndex) {
    Call(tools.addComboBox(command, command, kListSize, items), &IToolbarComboBoxControl::putSelectedIndex,
         selectedIndex);
    tools.addSeparator();
}

}  // namespace

void ISorvaneReportViewerImpl::createToolbar() {
    NameFailure(u"createToolbar failed", [&] {
        if (!toolbar_) toolbar_ = Create(coclass::Toolbar);
        PlaceToolbar(*toolbar_);
        if (isSmallDevice()) KeepOnlyWhatPhonesCanUse(options_);

        ToolbarBuilder tools = newToolbarBuilder();
        addViewControls(tools);
        addPageControls(tools);
        addClosingControls(tools);
        Call(toolbar_, &IToolbar::putControls, tools.controls());
    });
}

void ISorvaneReportViewerImpl::addViewControls(ToolbarBuilder& tools) {
    if (pageAgent_.hasGroupTree() && options_.hasToggleGroupTreeButton && canShowGroupTree()) {
        tools.addButton({.id = u"tglgrptree", .image = u"grouptree.gif", .tooltip = text(StringId::ToggleGroupTree)});
        tools.addSeparator();
    }
    if (options_.hasExportButton && canOpenDialogs()) {
        tools.addButton({.id = u"srexport",
                         .name = kExportDialogLink,
                         .image = u"export.gif",
                         .tooltip = text(StringId::ExportReport),
                         .isLink = true});
        tools.addSeparator();
    }
    if (options_.hasPrintButton && canOpenDialogs()) {
        tools.addButton({.id = u"srprint",
                         .name = kPrintDialogLink,
                         .image = u"print.gif",
                         .tooltip = text(StringId::PrintReport),
                         .isLink = true});
        tools.addSeparator();
    }
    if (options_.hasViewList) {
        NameFailure(u"addViewListControl failed", [&] {
            const auto names = viewNames();
            AddList(tools, u"views", names, viewList_.selectedIndex());
        });
    }
}

void ISorvaneReportViewerImpl::addPageControls(ToolbarBuilder& tools) {
    if (options_.hasPageNavigationButtons && options_.isSeparatePages) {
        AddCommandButton(tools, u"first", text(StringId::GoToFirstPage), !isOnFirstPage());
        AddCommandButton(tools, u"prev", text(StringId::GoToPreviousPage), !isOnFirstPage());
        tools.addLabel(pageLabel());
        AddCommandButton(tools, u"next", text(StringId::GoToNextPage), !isOnLastPage());
        AddCommandButton(tools, u"last", text(StringId::GoToLastPage), !isOnLastPage());
    }
    tools.addSeparator();

    const bool canSendText = browserClass() != BrowserClass::Other && browserClass() != BrowserClass::InternetExplorer3;
    if (canSendText) {
        if (options_.hasGotoPageButton && options_.isSeparatePages) {
            const auto box = tools.addTextBox(u"gototext", 40);
            AddCommandButton(tools, u"gotopage", text(StringId::GoToPage), true, box.get());
        }
        tools.addSeparator();
        if (options_.hasSearchButton) {
            const auto box = tools.addTextBox(u"searchtext", 95, searchText_);
            AddCommandButton(tools, u"search", text(StringId::SearchForText), true, box.get());
        }
    }
    tools.addSeparator();
}

void ISorvaneReportViewerImpl::addClosingControls(ToolbarBuilder& tools) {
    if (options_.hasZoomFactorList) AddList(tools, u"zoom", zoom_.getZoomList(), zoom_.selectedIndex());
    if (options_.hasRefreshButton) AddCommandButton(tools, u"refresh", text(StringId::RefreshPage), !isDrilledDown());
    if (options_.hasSorvaneLogo) {
        tools.addSeparator();
        tools.addButton({.id = u"srlogo",
                         .name = WebFilePath(u"html/about.html"),
                         .image = u"srlogo.gif",
                         .tooltip = text(StringId::PoweredBy),
                         .isLink = true,
                         .size = {80, 24, u"", u"px"}});
    }
}

String ISorvaneReportViewerImpl::pageLabel() const {
    WideStringBuilder label;
    label << pageAgent_.getPageNumber() << u" " << text(StringId::PageOf) << u" "
          << pageAgent_.getCachedLastPageNumber();
    if (!pageAgent_.isLastPageNumberKnown()) label << u"+";
    return label.toWString();
}

bool ISorvaneReportViewerImpl::isOnFirstPage() const { return pageAgent_.getPageNumber() <= 1; }

bool ISorvaneReportViewerImpl::isOnLastPage() const {
    return pageAgent_.isLastPageNumberKnown() && pageAgent_.getPageNumber() >= pageAgent_.getCachedLastPageNumber();
}

bool ISorvaneReportViewerImpl::isDrilledDown() const {
    const ViewContext view = currentView();
    return view.subreport || !GroupFacts(view.group).pathText.empty();
}

bool ISorvaneReportViewerImpl::canOpenDialogs() const {
    return isOwnPage_ && browserClass() != BrowserClass::InternetExplorer3;
}

ComPtr<IStrings> ISorvaneReportViewerImpl::viewNames() {
    if (viewList_.empty()) initViewList();
    return viewList_.buildViewList();
}

void ISorvaneReportViewerImpl::renderToolbar(IHtmlTextWriter& writer) {
    NameFailure(u"renderToolbar failed", [&] {
        writeExportScript(writer);
        const RenderContext context = renderContext();
        const auto renderer = Create(coclass::ToolbarRenderer);
        context.applyTo(*renderer);
        Call(renderer, &IReportRenderer::putImageFolder, kToolbarImageFolder);
        Call(renderer, &IToolbarRenderer::putScrollsWithPage, !pageScrollsByItself());

        const auto relaying = ListenToRenderer(*renderer, context.relay);
        WriteHtml(writer, Get(renderer, &IReportRenderer::render, toolbar_));
    });
}

}  // namespace orvelline
