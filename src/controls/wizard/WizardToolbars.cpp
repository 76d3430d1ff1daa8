// The wizard's tabs, its close button, the steps between batches, and its two menus.
#include "controls/framework/ToolbarBuilder.h"
#include "controls/wizard/BooleanSearchControl.h"
#include "support/ComCall.h"
#include "support/Saturate.h"

namespace orvelline {

namespace {

constexpr StringView kWizardToolbarClass = u"srwizardtoolbar";

// The images are strings of the table because each language has its own.
struct Tab {
    WizardPage page;
    StringView command;
    StringId tooltip;
    StringId currentImage;
    StringId image;
};

constexpr Tab kTabs[] = {
    {WizardPage::SelectFields, u"fieldspick", StringId::SelectFields, StringId::CurrentFieldsTabImage,
     StringId::FieldsTabImage},
    {WizardPage::Formula, u"formulabuild", StringId::ChooseCondition, StringId::CurrentConditionTabImage,
     StringId::ConditionTabImage},
    {WizardPage::Results, u"results", StringId::ViewResults, StringId::CurrentResultsTabImage,
     StringId::ResultsTabImage},
};

constexpr StringView kExportFormats[] = {u"MS Word", u"MS Excel", u"HTML"};

// Steps out of the link's script string, to fetch what the page holds at the time of the click.
constexpr StringView ContentOf(WizardPage page) {
    switch (page) {
        case WizardPage::SelectFields: return u"' + GetSelectedFields() + '";
        case WizardPage::Formula: return u"' + CreateFormula() + '";
        default: return {};
    }
}

template <class Texts>
ComPtr<IStrings> MenuItems(const Texts& texts) {
    auto items = Create(coclass::Strings);
    for (const StringView text : texts) {
        if (!text.empty()) Call(items, &IStrings::Add, text);
    }
    return items;
}

}  // namespace

void BooleanSearchControl::createToolbars() {
    NameFailure(u"createToolbars failed", [&] {
        prepared_.tabToolbar = NameFailure(u"createTabToolbar failed", [&] { return createTabToolbar(); });
        prepared_.closeToolbar = NameFailure(u"createCloseToolbar failed", [&] { return createCloseToolbar(); });
    });
}

ComPtr<IToolbar> BooleanSearchControl::createTabToolbar() {
    const auto isOffered = [&](WizardPage page) {
        return (enableSelectFieldsPage_ && page != WizardPage::Formula) ||
               (enableFormulaBuildPage_ && page != WizardPage::SelectFields);
    };
    ToolbarBuilder tools;
    for (const Tab& tab : kTabs) {
        if (!isOffered(tab.page)) continue;
        const bool isCurrent = tab.page == page_;
        tools.addButton({.id = tab.command,
                         .image = text(isCurrent ? tab.currentImage : tab.image),
                         .tooltip = text(tab.tooltip),
                         .value = isCurrent ? StringView() : ContentOf(shownPage()),
                         .enabled = !isCurrent,
                         .size = {70, 23}});
    }
    if (page_ == WizardPage::Results && prepared_.results) {
        tools.addSeparator();
        const auto menu = tools.addComboBox(u"tableexport", {}, {100, 17, {}}, MenuItems(kExportFormats));
        makeScriptMenu(*menu, u"doExportTable", u"tableexport");
        Call(menu, &IToolbarComboBoxControl::putImage, u"mexporttable.gif");
    }
    auto toolbar = tools.makeToolbar(kWizardToolbarClass);
    Call(toolbar, &IToolbar::putVerticalAlignment, u"bottom");
    return toolbar;
}

ComPtr<IToolbar> BooleanSearchControl::createCloseToolbar() const {
    ToolbarBuilder tools;
    tools.addButton({.id = u"tglbsearch",
                     .image = u"mclosedd.gif",
                     .hoverImage = u"mcloseddover.gif",
                     .tooltip = text(StringId::ToggleSearchWizard)});
    return tools.makeToolbar(kWizardToolbarClass);
}

// The batch holds the rows from `firstRow` up to `endRow`, counted from 0.
ComPtr<IToolbar> BooleanSearchControl::createSearchResultsToolbar(int32_t firstRow, int32_t endRow,
                                                                  int32_t rowCount) const {
    ToolbarBuilder tools;
    const auto addStep = [&](StringView id, StringId caption, int32_t batch) {
        tools.addButton({.id = id, .name = u"navresults", .caption = text(caption), .value = ToString(batch)});
    };
    if (firstRow > 0) addStep(u"previousresults", StringId::PreviousResults, batchNumber_ - 1);
    tools.addSeparator();
    tools.addLabel(ToString(firstRow + 1) + u"-" + ToString(endRow));
    if (endRow < rowCount) {
        tools.addSeparator();
        addStep(u"moreresults", StringId::MoreResults, batchNumber_ + 1);
    }
    return tools.makeToolbar(u"srsearchresultstoolbar");
}

ComPtr<IToolbar> BooleanSearchControl::createAddFieldToFormulaToolbar() {
    return NameFailure(u"createAddFieldToFormulaToolbar failed", [&] {
        ToolbarBuilder tools;
        const auto menu =
            tools.addComboBox(u"addfieldtoformula", {}, {400, 17, {}}, MenuItems(availableFormulaNames()));
        makeScriptMenu(*menu, u"addFieldToFreeFormFormula", text(StringId::AddFieldToFilter));
        return tools.makeToolbar(u"srtoolbar");
    });
}

// Choosing an item calls the client function with the item's text, which the renderer escapes.
void BooleanSearchControl::makeScriptMenu(IToolbarComboBoxControl& menu, StringView function, StringView caption) {
    using I = IToolbarComboBoxControl;
    Call(menu, &I::putIsScriptLink, true);
    Call(menu, &I::putLinkPrefix, u"javascript:" + String(function) + u"('");
    Call(menu, &I::putLinkSuffix, u"');");
    Call(menu, &I::putMenuOffsetX, 12.0);
    Call(menu, &I::putMenuOffsetY, 0.0);
    Call(menu, &I::putCaption, caption);
    Call(menu, &I::putMenuNumber, menuNumber_);
    menuNumber_ = Saturate(int64_t{menuNumber_} + 1);
}

}  // namespace orvelline
