// Puts a toolbar's controls together, from left to right.
//
//     ToolbarBuilder tools;
//     auto box = tools.addTextBox(u"gototext", 40);
//     tools.addButton({.id = u"gotopage", .image = u"gotopage.gif", .textBox = box.get()});
//     Call(toolbar, &IToolbar::putControls, tools.controls());
#pragma once

#include "contracts/Toolbar.h"
#include "platform/Bstr.h"
#include "platform/ComPtr.h"
#include "platform/Text.h"
#include "support/WebFiles.h"

namespace orvelline {

// An empty unit is none.
struct ToolbarSize {
    double width;
    double height;
    StringView widthUnit = u"px";
    StringView heightUnit = widthUnit;
};

struct ToolbarButton {
    StringView id;
    // The command that it sends, or the address of a link.
    StringView name = id;
    StringView image{};
    StringView hoverImage{};
    StringView tooltip{};
    StringView caption{};
    // Goes into the link verbatim: never text from a request or a report.
    StringView value{};
    IToolbarTextBoxControl* textBox = nullptr;
    bool enabled = true;
    bool isLink = false;
    StringView linkTarget{};
    ToolbarSize size{24, 24};
};

class ToolbarBuilder {
public:
    // Without separators, addSeparator does nothing.
    explicit ToolbarBuilder(bool hasSeparators = true);
    // Goes on where a finished toolbar ends.
    explicit ToolbarBuilder(IToolbar& toolbar);

    const ComPtr<IToolbarControls>& controls() const { return controls_; }
    // A new toolbar that holds the controls.
    ComPtr<IToolbar> makeToolbar(StringView name) const;

    void addButton(const ToolbarButton& button);
    // For a picture that comes in three files: plain, under the pointer, and greyed.
    void addPictureButton(StringView picture, ToolbarButton button);
    ComPtr<IToolbarTextBoxControl> addTextBox(StringView id, double width, StringView text = {});
    // The caller goes on to set what makes it a list box or a menu.
    ComPtr<IToolbarComboBoxControl> addComboBox(StringView id, StringView name, const ToolbarSize& size,
                                                const ComPtr<IStrings>& items);
    void addLabel(StringView markup, const ToolbarSize& size = {10, 23, u"%"});
    void addSeparator(bool hasLine = false);

private:
    template <class Control>
    ComPtr<Control> add(const Coclass<Control>& coclass, StringView id, StringView name, const ToolbarSize& size);

    ComPtr<IToolbarControls> controls_;
    bool hasSeparators_ = true;
};

// The markup of a toolbar of the interactive viewer or its search wizard.
Bstr RenderInteractiveToolbar(IToolbar& toolbar, StringView linkPrefix, StringView linkSuffix, LCID locale);

}  // namespace orvelline
