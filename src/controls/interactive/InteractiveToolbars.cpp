// The three toolbars of the frame. They are built in the pre-render step, when the page is settled.
#include "controls/interactive/ISorvaneReportInteractiveViewerImpl.h"
#include "support/WebFiles.h"
#include "support/WriteHtml.h"

namespace orvelline {

namespace {

// A toolbar's name is the class of its cell.
constexpr StringView kTopToolbarName = u"srtoptoolbar";
constexpr StringView kBottomToolbarName = u"srtoolbar";

constexpr double kMenuHeight = 17;
constexpr double kMenuDrop = 12;

}  // namespace

// The base call comes first because it fills toolbar_, to which the wizard button is then added.
// The top and bottom toolbars are built apart, and the controls of the bottom one are also
// inserted into the top one at the end, so both must be complete by then.
void ISorvaneReportInteractiveViewerImpl::createToolbar() {
    ISorvaneReportViewerImpl::createToolbar();
    // A phone is shown no wizard.
    if (hasBooleanSearchButton_ && !isPhone()) {
        ToolbarBuilder(*toolbar_).addButton({.id = kToggleWizardCommand, .image = u"closed.gif"});
    }
    // With credits shown or results exported, the top, bottom and wizard toolbars are not built
    // here and those members keep what they held.
    if (showsCredits_ || resultsExport_) return;

    createTopToolbar();
    createBottomToolbar();
    // The wizard button gets a toolbar of its own, so it does not shift the positions counted
    // below for the top toolbar.
    if (canUseWizard() && !isWizardShown_) addWizardButton();

    // The page buttons stand above the page too, after the view list and the group tree's button.
    const int32_t position = (options_.hasViewList ? 1 : 0) + (options_.hasToggleGroupTreeButton ? 2 : 0);
    // With both options on, the position is 1 + 2 = 3; with both off it is 0. The leading
    // separator of the bottom toolbar comes along with the page buttons.
    Call(topToolbar_, &IToolbar::insertControls, position, Get(bottomToolbar_, &IToolbar::getControls));
}

// The order of these calls is the order of the controls. The view tools have to stay first, since
// createToolbar() counts its insert position from the start of the toolbar.
void ISorvaneReportInteractiveViewerImpl::createTopToolbar() {
    ToolbarBuilder tools = newToolbarBuilder();
    addViewTools(tools);
    if (canOpenDialogs()) addDialogTools(tools);
    addClosingTools(tools);
    topToolbar_ = tools.makeToolbar(kTopToolbarName);
}

void ISorvaneReportInteractiveViewerImpl::addViewTools(ToolbarBuilder& tools) {
    if (options_.hasViewList) {
        const auto names = viewNames();
        addMenu(tools, u"views", u"mviewlist.gif", 150, names, viewList_.selectedIndex());
    }
    // The option alone is not enough: without a group tree there is nothing to toggle. The picture
    // depends on whether the tree is displayed now, while the command stays the same.
    if (pageAgent_.hasGroupTree() && options_.hasToggleGroupTreeButton) {
        tools.addSeparator();
        tools.addPictureButton(options_.isDisplayGroupTree ? u"mclosedd" : u"mgrouptree",
                               {.id = u"tglgrptree", .tooltip = text(StringId::ToggleGroupTree)});
        tools.addSeparator();
    }
    if (options_.hasGotoPageButton) {
        tools.addSeparator();
        // The box is made before its button because the button's description takes a pointer to
        // it. The search tools below work the same way.
        const auto box = tools.addTextBox(u"gototext", 40);
        tools.addPictureButton(u"mgotopage",
                               {.id = page_move::kGoTo, .tooltip = text(StringId::GoToPage), .textBox = box.get()});
        tools.addSeparator();
    }
}

// Both buttons are links that carry a dialog link as their name, which is why createTopToolbar()
// leaves them out when dialogs cannot be opened.
void ISorvaneReportInteractiveViewerImpl::addDialogTools(ToolbarBuilder& tools) {
    if (options_.hasExportButton) {
        tools.addPictureButton(
            u"mexport",
            {.id = u"srexport", .name = kExportDialogLink, .tooltip = text(StringId::ExportReport), .isLink = true});
        tools.addSeparator();
    }
    if (options_.hasPrintButton) {
        tools.addSeparator();
        tools.addPictureButton(
            u"mprint",
            {.id = u"srprint", .name = kPrintDialogLink, .tooltip = text(StringId::PrintReport), .isLink = true});
    }
}

void ISorvaneReportInteractiveViewerImpl::addClosingTools(ToolbarBuilder& tools) {
    if (options_.hasSearchButton) {
        tools.addSeparator();
        // The box starts out with the current search text, so the user sees again what was
        // searched for.
        const auto box = tools.addTextBox(u"searchtext", 95, searchText_);
        tools.addPictureButton(u"msearch",
                               {.id = u"search", .tooltip = text(StringId::SearchForText), .textBox = box.get()});
    }
    if (options_.hasZoomFactorList) {
        tools.addSeparator();
        // No index is passed here, so the menu takes the default of addMenu's last parameter; the
        // view menu passes its selection.
        addMenu(tools, u"zoom", u"mzoom.gif", 60, zoom_.getZoomList());
    }
    if (options_.hasRefreshButton) {
        tools.addSeparator();
        tools.addPictureButton(u"mrefresh",
                               {.id = u"refresh", .tooltip = text(StringId::RefreshPage), .enabled = !isDrilledDown()});
    }
    if (hasHelpButton_) {
        // The file name is looked up like the tooltips, not fixed here. The page opens in a new
        // window, so the report stays where it is.
        const String page = WebFilePath(u"html/") + String(text(StringId::HelpPageFile));
        tools.addSeparator();
        tools.addPictureButton(
            u"mhelp",
            {.id = u"help", .name = page, .tooltip = text(StringId::Help), .isLink = true, .linkTarget = u"_blank"});
    }
}

// The command serves as both names of the combo box and as its caption. The menu number goes up
// with each call, so when both menus are built, the zoom menu's number is one above the view
// menu's.
void ISorvaneReportInteractiveViewerImpl::addMenu(ToolbarBuilder& tools, StringView command, StringView image,
                                                  double width, const ComPtr<IStrings>& items, int32_t current) {
    using I = IToolbarComboBoxControl;
    const auto menu = tools.addComboBox(command, command, {width, kMenuHeight, u""}, items);
    Call(menu, &I::putSelectedIndex, current);
    Call(menu, &I::putMenuNumber, nextMenuNumber_++);
    Call(menu, &I::putMenuOffsetX, 0.0);
    Call(menu, &I::putMenuOffsetY, kMenuDrop);
    Call(menu, &I::putImage, image);
    Call(menu, &I::putCaption, command);
}

void ISorvaneReportInteractiveViewerImpl::createBottomToolbar() {
    ToolbarBuilder tools = newToolbarBuilder();
    // The picture is named after the move with an "m" in front, so a new move needs a picture to
    // match. A button is disabled only when the page is at that end and pages are separate: on the
    // first page First and Previous are off, but without separate pages all four stay enabled.
    const auto addMove = [&](StringView move, StringId tooltip, bool isAtThatEnd) {
        tools.addPictureButton(
            u"m" + String(move),
            {.id = move, .tooltip = text(tooltip), .enabled = !(isAtThatEnd && options_.isSeparatePages)});
    };
    // Added even when there are no page buttons, so the toolbar then holds just this separator.
    tools.addSeparator();
    if (options_.hasPageNavigationButtons) {
        addMove(page_move::kFirst, StringId::GoToFirstPage, isOnFirstPage());
        addMove(page_move::kPrevious, StringId::GoToPreviousPage, isOnFirstPage());
        tools.addLabel(pageLabel());
        addMove(page_move::kNext, StringId::GoToNextPage, isOnLastPage());
        addMove(page_move::kLast, StringId::GoToLastPage, isOnLastPage());
    }
    bottomToolbar_ = tools.makeToolbar(kBottomToolbarName);
}

void ISorvaneReportInteractiveViewerImpl::addWizardButton() {
    ToolbarBuilder tools = newToolbarBuilder();
    tools.addPictureButton(u"mwizardnext", {.id = kToggleWizardCommand, .tooltip = text(StringId::ToggleSearchWizard)});
    tools.addSeparator();
    // It takes the top toolbar's name, and so the same cell class.
    wizardButtonToolbar_ = tools.makeToolbar(kTopToolbarName);
}

void ISorvaneReportInteractiveViewerImpl::renderToolbarObject(IHtmlTextWriter& writer, IToolbar& toolbar) {
    // There may be no adaptor; event links then get an empty prefix and suffix.
    const DeviceAdaptor* adaptor = getDeviceAdaptor();
    WriteHtml(writer, RenderInteractiveToolbar(toolbar, adaptor ? adaptor->getEventLinkPrefix() : String(),
                                               adaptor ? adaptor->getEventLinkSuffix() : String(), lcid_));
}

}  // namespace orvelline
