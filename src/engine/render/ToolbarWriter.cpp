/*
 * Turns a toolbar object into HTML through a short-lived writer, which asks each control for its
 * interfaces to find out what it is. On a desktop the controls become elements of one div, in
 * their order; on a phone they become a line of text and links. A command goes out as a plain
 * address where its value is known now, and as a script handler where the value is read in the
 * browser. The order of writing matters, since several helpers leave a tag or a style attribute
 * open for their caller to finish.
 */
#include "engine/render/ToolbarWriter.h"

#include "engine/render/DialogTexts.h"
#include "engine/render/PhoneWriter.h"
#include "engine/render/WebFiles.h"
#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/ResourceStrings.h"
#include "support/Saturate.h"
#include "support/StringHelpers.h"

namespace orvelline::engine {

// The links are built on the first call and kept in a static, so the returned view stays valid for
// later callers.
StringView ToolbarScript() {
    static const String links = [] {
        Markup html;
        for (const StringView file : kToolbarScripts) WriteScriptLink(html, file);
        return String(html.text());
    }();
    return links;
}

StringView ToolbarStyle() {
    static const String link = [] {
        Markup html;
        WriteStyleSheetLink(html, kToolbarStyleSheet);
        return String(html.text());
    }();
    return link;
}

namespace {

constexpr StringView kLogoId = u"srlogo";
// Serves as both width and height of a menu's icon; a button's image takes its size from the
// control instead.
constexpr int kMenuIconSize = 24;

// Each event argument in this file starts here, with the control's name under "tb"; callers may
// then add a text or an index.
EventArgument CommandOf(IToolbarControl& control) {
    return EventArgument(u"tb", Get(control, &IToolbarControl::getName));
}

// Adds a script expression rather than a text, so the box is read when the event fires; both
// callers therefore pass the result to handler, not to href. For a box named find the expression
// is srBoxText(this, 'find'). The name goes through ScriptString because it stands inside a quoted
// script literal.
ScriptedArgument WithTextOf(const EventArgument& command, IToolbarTextBoxControl& box) {
    const String name = ScriptString(Get(box, &IToolbarControl::getName));
    return command.addExpression(u"text", u"srBoxText(this, '" + name + u"')");
}

// Serves one toolbar only: it holds references into the Rendering, and followsGap_ is not reset
// between toolbars.
class ToolbarWriter {
public:
    ToolbarWriter(Rendering& out, ToolbarLook look)
        : out_(out), html_(out.html), link_(out.settings.link), look_(look) {}

    void write(IToolbar& toolbar) {
        if (out_.phone() != Phone::None) return writeForPhone(toolbar);
        html_ << u"<div";
        out_.writeOuterClass(look_ == ToolbarLook::Band ? u"srbar srband" : u"srbar");
        html_ << u" role=\"toolbar\" style=\"";
        writeLength(u"margin-left", Get(toolbar, &IToolbar::getLeft), Get(toolbar, &IToolbar::getLeftUnit));
        writeLength(u"margin-top", Get(toolbar, &IToolbar::getTop), Get(toolbar, &IToolbar::getTopUnit));
        // The height is that of the room which the layout leaves, the gap under the toolbar included.
        if (writeLength(u"width", Get(toolbar, &IToolbar::getWidth), Get(toolbar, &IToolbar::getWidthUnit))) {
            // A given width, such as 50%, could be less than the controls need, so the box is kept
            // from shrinking below its content. This must stay inside the style attribute, which
            // is closed further down.
            html_ << u"min-width:min-content;";
        }
        if (Get(toolbar, &IToolbar::getVerticalAlignment) == u"bottom") html_ << u"align-items:flex-end;";
        html_ << u"\">\n";

        ForEachControl(toolbar, [&](const ComPtr<IToolbarControl>& control) { writeControl(control); });
        html_ << u"</div>\n";
    }

private:
    template <class Visit>
    static void ForEachControl(IToolbar& toolbar, Visit&& visit) {
        // A toolbar without a control list counts as an empty one.
        const ComPtr<IToolbarControls> controls = Get(toolbar, &IToolbar::getControls);
        const int32_t count = controls ? Get(controls, &IToolbarControls::get_Count) : 0;
        for (int32_t i = 0; i < count; ++i) visit(Get(controls, &IToolbarControls::get_Item, i));
    }

    // One line of plain links. What needs a script stays away: text boxes, lists and the buttons that read them.
    void writeForPhone(IToolbar& toolbar) {
        PhoneWriter phone(out_);
        bool isFirst = true;
        // Set while the control just before was a text box. The box is left out on a phone, and a
        // label directly after it goes with it.
        bool followsTextBox = false;
        // Writes the separator in front of an entry, except the first. Call it only once the entry
        // is certain to be written, or a separator would stand there with nothing after it. Three
        // entries get two separators.
        const auto next = [&] {
            if (!std::exchange(isFirst, false)) phone.separate();
        };
        ForEachControl(toolbar, [&](const ComPtr<IToolbarControl>& control) {
            const bool isTextBox = TryQuery<IToolbarTextBoxControl>(control) != nullptr;
            if (const auto button = TryQuery<IToolbarButtonControl>(control)) {
                if (!Get(button, &IToolbarButtonControl::getAssociatedControl)) writePhoneButton(phone, *button, next);
            } else if (const auto label = TryQuery<IToolbarLabelControl>(control); label && !followsTextBox) {
                next();
                // The label's text is markup, which the desktop path writes raw; here its
                // non-breaking spaces become plain ones.
                phone.text(ReplaceAll(Get(label, &IToolbarLabelControl::getText), u"&nbsp;", u" "));
            }
            // Updated last, so that the label test above still sees the previous control. Any
            // other control in between, even a separator, clears it, and the label is then
            // written.
            followsTextBox = isTextBox;
        });
        // If every control was left out, no line was begun and none is ended.
        if (!isFirst) phone.endLine();
    }

    template <class Next>
    void writePhoneButton(PhoneWriter& phone, IToolbarButtonControl& button, Next&& next) {
        // The dialogs need a script, and the logo's page is a desktop's.
        if (Get(button, &IToolbarButtonControl::getIsLink)) return;

        // A phone shows text only, so a button without a caption falls back to its tooltip, and
        // then to its ID.
        String text = Get(button, &IToolbarButtonControl::getCaption).str();
        if (text.empty()) text = Get(button, &IToolbarButtonControl::getTooltip).str();
        if (text.empty()) text = Get(button, &IToolbarControl::getID).str();
        next();
        // A disabled button keeps its place in the line as text without a link.
        if (!Get(button, &IToolbarControl::getEnabled)) return phone.text(text);

        EventArgument command = CommandOf(button);
        const Bstr value = Get(button, &IToolbarButtonControl::getValue);
        if (!value.empty()) command.addVerbatim(u"text", value);
        phone.link(command, text);
    }

    // Writes one declaration into an open style attribute: 50 with "%" gives width:50%; and 12
    // with any other unit, or none, gives 12px. Zero and negative lengths are left out, and the
    // result tells whether anything was written.
    bool writeLength(StringView property, double length, StringView unit) {
        if (Saturate(length) <= 0) return false;
        html_ << Raw(property) << u":" << Saturate(length) << Raw(unit == u"%" ? u"%;" : u"px;");
        return true;
    }

    void writeControl(const ComPtr<IToolbarControl>& control) {
        if (const auto separator = TryQuery<IToolbarSeparatorControl>(control)) {
            // The controls add separators without looking back, and one gap is enough.
            if (!std::exchange(followsGap_, true)) writeSeparator(*separator);
            return;
        }
        // Any control that is not a separator ends the gap. For button, separator, separator, box,
        // only the first separator is written.
        followsGap_ = false;
        if (const auto button = TryQuery<IToolbarButtonControl>(control)) {
            writeButton(*button);
        } else if (const auto box = TryQuery<IToolbarTextBoxControl>(control)) {
            writeTextBox(*box);
        } else if (const auto combo = TryQuery<IToolbarComboBoxControl>(control)) {
            // The look decides between a form field that reports its change through a handler and
            // a list of links that opens on a click.
            look_ == ToolbarLook::Band ? writeListBox(*combo) : writeMenu(*combo);
        } else if (const auto label = TryQuery<IToolbarLabelControl>(control)) {
            html_ << u"<span class=\"srlabel\">" << Raw(Get(label, &IToolbarLabelControl::getText)) << u"</span>";
        }
        html_ << u"\n";
    }

    void writeSeparator(IToolbarSeparatorControl& separator) {
        const bool hasLine = Get(separator, &IToolbarSeparatorControl::getHasLine);
        html_ << u"<span class=\"srgap" << Raw(hasLine ? u" srline" : u"") << u"\">&nbsp;</span>\n";
    }

    void writeButton(IToolbarButtonControl& button) {
        const bool enabled = Get(button, &IToolbarControl::getEnabled);
        const Bstr tooltip = Get(button, &IToolbarButtonControl::getTooltip);
        // An enabled button is a link and a disabled one a span without any action. The end tag at
        // the bottom tests the same flag, so the two must change together.
        if (enabled) {
            html_ << u"<a";
            writeAction(button);
            if (Get(button, &IToolbarControl::getID) == kLogoId) html_ << u" class=\"srlogo\"";
        } else {
            html_ << u"<span class=\"sroff\" aria-disabled=\"true\"";
        }
        if (!tooltip.empty()) html_ << u" title=\"" << Escaped(tooltip) << u"\"";
        html_ << u">";

        const Bstr image = Get(button, &IToolbarButtonControl::getImage);
        const Bstr caption = Get(button, &IToolbarButtonControl::getCaption);
        if (image.empty()) {
            html_ << Escaped(caption);
        } else {
            // The tooltip describes the image if there is one, else the caption. The tag stays
            // open, because the two swap handlers below belong inside it.
            openImage(image, tooltip.empty() ? caption : tooltip, Saturate(Get(button, &IToolbarControl::getWidth)),
                      Saturate(Get(button, &IToolbarControl::getHeight)));
            const Bstr hoverImage = Get(button, &IToolbarButtonControl::getHoverImage);
            if (enabled && !hoverImage.empty()) {
                writeImageSwap(u"onmouseover", hoverImage);
                // Puts the first image back when the pointer leaves.
                writeImageSwap(u"onmouseout", image);
            }
            html_ << u">";
        }
        html_ << Raw(enabled ? u"</a>" : u"</span>");
    }

    // Writes the attributes that make an enabled button work, in one of three ways: the address of
    // a link, a handler that reads the associated text box, or the address of a fixed command.
    void writeAction(IToolbarButtonControl& button) {
        if (Get(button, &IToolbarButtonControl::getIsLink)) {
            // For a link the control's name holds the address itself, so it does not go through
            // CommandOf.
            html_ << u" href=\"" << Escaped(ProtectScriptAddress(Get(button, &IToolbarControl::getName))) << u"\"";
            const Bstr target = Get(button, &IToolbarButtonControl::getLinkTarget);
            if (!target.empty()) html_ << u" target=\"" << Escaped(target) << u"\"";
        } else if (const auto box = Get(button, &IToolbarButtonControl::getAssociatedControl)) {
            // The "#" only makes the element a link; returning false keeps the browser from
            // following it after the handler has run.
            html_ << u" href=\"#\" onclick=\"" << Escaped(link_.handler(WithTextOf(CommandOf(button), *box)))
                  << u"; return false\"";
        } else {
            EventArgument command = CommandOf(button);
            const Bstr value = Get(button, &IToolbarButtonControl::getValue);
            if (!value.empty()) command.addVerbatim(u"text", value);
            html_ << u" href=\"" << Escaped(link_.href(command)) << u"\"";
        }
    }

    // Leaves the tag open, so the caller must write the closing bracket, after any further
    // attributes.
    void openImage(StringView file, StringView alternative, int32_t width, int32_t height) {
        html_ << u"<img src=\"" << Escaped(out_.settings.imageFolder) << Escaped(file) << u"\" alt=\""
              << Escaped(alternative) << u"\" border=\"0\"";
        // The size is written only when both sides are known; one alone would let the browser
        // scale the image by it.
        if (width > 0 && height > 0) html_ << u" width=\"" << width << u"\" height=\"" << height << u"\"";
    }

    // The file name is escaped twice, and the order matters: the browser undoes the HTML escaping
    // first and only then reads the script, in which the name is a quoted literal.
    void writeImageSwap(StringView event, StringView file) {
        html_ << u" " << Raw(event) << u"=\"this.src='"
              << Escaped(ScriptString(out_.settings.imageFolder + String(file))) << u"'\"";
    }

    // Continues an open input or select tag and leaves it open. An empty label, as the text box
    // passes, gives no title.
    void writeFieldAttributes(IToolbarControl& field, StringView label) {
        html_ << u" name=\"" << Escaped(Get(field, &IToolbarControl::getName)) << u"\" style=\"";
        writeLength(u"width", Get(field, &IToolbarControl::getWidth), Get(field, &IToolbarControl::getWidthUnit));
        html_ << u"\"";
        if (!label.empty()) html_ << u" title=\"" << Escaped(label) << u"\"";
        if (!Get(field, &IToolbarControl::getEnabled)) html_ << u" disabled";
    }

    // Left alone, Enter would submit the form with no event in it.
    void writeTextBox(IToolbarTextBoxControl& box) {
        html_ << u"<input type=\"text\"";
        writeFieldAttributes(box, {});
        // Only Enter, key code 13, runs the handler and is then suppressed; other keys reach the
        // box as usual. The box is both the sender of the command and the source of its text.
        html_ << u" value=\"" << Escaped(Get(box, &IToolbarTextBoxControl::getText))
              << u"\" onkeypress=\"if (event.keyCode == 13) { "
              << Escaped(link_.handler(WithTextOf(CommandOf(box), box))) << u"; return false }\">";
    }

    // The controls give three of their menus a caption that is only a name.
    StringView captionFor(StringView name, StringView otherwise) const {
        // A list box asks with its name and falls back to no title, while a menu asks with its
        // caption and falls back to that same caption.
        const LCID locale = out_.settings.locale;
        if (name == u"views") return DialogTexts::For(locale).viewsMenu;
        if (name == u"zoom") return LoadResString(locale, StringId::Zoom);
        if (name == u"tableexport") return LoadResString(locale, StringId::ExportTable);
        return otherwise;
    }

    template <class Visit>
    static void ForEachItem(IToolbarComboBoxControl& combo, Visit&& visit) {
        const ComPtr<IStrings> items = Get(combo, &IToolbarComboBoxControl::getItems);
        const int32_t count = items ? Get(items, &IStrings::get_Count) : 0;
        // The item's view belongs to a temporary that ends with this call, so a visitor must copy
        // what it wants to keep.
        for (int32_t i = 0; i < count; ++i) visit(i, Get(items, &IStrings::get_Item, i).view());
    }

    void writeListBox(IToolbarComboBoxControl& combo) {
        html_ << u"<select";
        writeFieldAttributes(combo, captionFor(Get(combo, &IToolbarControl::getName), {}));
        // The index is read in the browser at the moment of the change. It counts from zero, as
        // ForEachItem does.
        html_ << u" onchange=\""
              << Escaped(link_.handler(CommandOf(combo).addExpression(u"index", u"this.selectedIndex"))) << u"\">";
        const int32_t selected = Get(combo, &IToolbarComboBoxControl::getSelectedIndex);
        ForEachItem(combo, [&](int32_t index, StringView item) {
            html_ << Raw(index == selected ? u"<option selected>" : u"<option>") << Escaped(item) << u"</option>";
        });
        html_ << u"</select>";
    }

    void writeMenu(IToolbarComboBoxControl& menu) {
        html_
            << u"<span class=\"srmenu\" data-menu=\"" << Get(menu, &IToolbarComboBoxControl::getMenuNumber)
            << u"\"><a href=\"#\" role=\"button\" aria-haspopup=\"menu\" onclick=\"fwToggleMenu(this); return false\">";
        if (const Bstr image = Get(menu, &IToolbarComboBoxControl::getImage); !image.empty()) {
            // The caption follows as text, so the image needs no alternative of its own.
            openImage(image, {}, kMenuIconSize, kMenuIconSize);
            html_ << u">";
        }
        const Bstr caption = Get(menu, &IToolbarComboBoxControl::getCaption);
        html_ << Escaped(captionFor(caption, caption)) << u" &#9662;</a>";

        // The items start hidden, and a click on the link above hands the menu to fwToggleMenu.
        // The lengths that follow carry no unit and so are pixels; an offset of zero or less is
        // left out.
        html_ << u"<span class=\"srmenuitems\" role=\"menu\" style=\"display:none;left:0;";
        writeLength(u"margin-left", Get(menu, &IToolbarComboBoxControl::getMenuOffsetX), {});
        writeLength(u"margin-top", Get(menu, &IToolbarComboBoxControl::getMenuOffsetY), {});
        writeLength(u"min-width", Get(menu, &IToolbarControl::getWidth), {});
        html_ << u"\">";
        const int32_t current = Get(menu, &IToolbarComboBoxControl::getSelectedIndex);
        ForEachItem(menu, [&](int32_t index, StringView item) {
            html_ << Raw(index == current ? u"<a role=\"menuitem\" class=\"srcurrent\" aria-current=\"true\" href=\""
                                          : u"<a role=\"menuitem\" href=\"")
                  << Escaped(addressOf(menu, index, item)) << u"\">" << Escaped(item) << u"</a>";
        });
        html_ << u"</span></span>";
    }

    // Either sends the item's index as a command, or builds a script address around the item's
    // text: a prefix of show(' and a suffix of ') turn the item Map into show('Map'). The result
    // is not yet escaped for HTML; the caller does that.
    String addressOf(IToolbarComboBoxControl& menu, int32_t index, StringView item) const {
        if (!Get(menu, &IToolbarComboBoxControl::getIsScriptLink)) {
            return link_.href(CommandOf(menu).add(u"index", ToString(index)));
        }
        return ProtectScriptAddress(Get(menu, &IToolbarComboBoxControl::getLinkPrefix).str() + ScriptString(item) +
                                    Get(menu, &IToolbarComboBoxControl::getLinkSuffix).str());
    }

    Rendering& out_;
    Markup& html_;
    const EventLink& link_;
    const ToolbarLook look_;
    // Starts as true so that separators ahead of the first control are dropped too.
    bool followsGap_ = true;
};

}  // namespace

// A fresh writer for each call starts the gap state anew.
void WriteToolbar(Rendering& out, IToolbar& toolbar, ToolbarLook look) { ToolbarWriter(out, look).write(toolbar); }

}  // namespace orvelline::engine
