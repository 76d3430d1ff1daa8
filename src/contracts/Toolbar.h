// Toolbars as the controls build them, and the renderers that write them.
// A toolbar holds no whole links: its renderer makes each from the event-link texts and the control's name.
#pragma once

#include "contracts/Collection.h"
#include "contracts/Renderers.h"
#include "contracts/Strings.h"

namespace orvelline {

/// What every control has. A unit is "px", "%" or null.
struct IToolbarControl : Interface<"A29B5BA8-498D-4AC7-A0ED-526EABABBBF7"_guid, IDispatch> {
    /// For finding the control again. It need not be unique on a page.
    virtual HRESULT COMCALL getID(BSTR* id) noexcept = 0;
    virtual HRESULT COMCALL putID(BSTR id) noexcept = 0;
    virtual HRESULT COMCALL getWidth(double* width) noexcept = 0;
    virtual HRESULT COMCALL putWidth(double width) noexcept = 0;
    virtual HRESULT COMCALL getHeight(double* height) noexcept = 0;
    virtual HRESULT COMCALL putHeight(double height) noexcept = 0;
    virtual HRESULT COMCALL getWidthUnit(BSTR* unit) noexcept = 0;
    virtual HRESULT COMCALL putWidthUnit(BSTR unit) noexcept = 0;
    virtual HRESULT COMCALL getHeightUnit(BSTR* unit) noexcept = 0;
    virtual HRESULT COMCALL putHeightUnit(BSTR unit) noexcept = 0;
    /// True in a new control.
    virtual HRESULT COMCALL getEnabled(VARIANT_BOOL* enabled) noexcept = 0;
    virtual HRESULT COMCALL putEnabled(VARIANT_BOOL enabled) noexcept = 0;
    /// The command that the control sends as "tb"; for a link button, its address.
    virtual HRESULT COMCALL getName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putName(BSTR name) noexcept = 0;
};

struct IToolbarTextBoxControl : Interface<"C69F41A6-22FB-4A2E-B210-39851E53BD12"_guid, IToolbarControl> {
    virtual HRESULT COMCALL getText(BSTR* text) noexcept = 0;
    virtual HRESULT COMCALL putText(BSTR text) noexcept = 0;
};

struct IToolbarButtonControl : Interface<"71BAEA56-9369-4CA4-83D9-86844DA0CD71"_guid, IToolbarControl> {
    /// A file name in the renderer's image folder. Without one the button shows its caption.
    virtual HRESULT COMCALL getImage(BSTR* fileName) noexcept = 0;
    virtual HRESULT COMCALL putImage(BSTR fileName) noexcept = 0;
    /// A link button leads to its name and sends no command.
    virtual HRESULT COMCALL getIsLink(VARIANT_BOOL* isLink) noexcept = 0;
    virtual HRESULT COMCALL putIsLink(VARIANT_BOOL isLink) noexcept = 0;
    virtual HRESULT COMCALL getLinkTarget(BSTR* target) noexcept = 0;
    virtual HRESULT COMCALL putLinkTarget(BSTR target) noexcept = 0;
    /// The text box whose content a click sends as "text"; may be null.
    virtual HRESULT COMCALL getAssociatedControl(IToolbarTextBoxControl** textBox) noexcept = 0;
    virtual HRESULT COMCALL putAssociatedControl(IToolbarTextBoxControl* textBox) noexcept = 0;
    virtual HRESULT COMCALL getHoverImage(BSTR* fileName) noexcept = 0;
    virtual HRESULT COMCALL putHoverImage(BSTR fileName) noexcept = 0;
    virtual HRESULT COMCALL getCaption(BSTR* caption) noexcept = 0;
    virtual HRESULT COMCALL putCaption(BSTR caption) noexcept = 0;
    /// Sent as "text" by a button without a text box. It goes into the link verbatim, so that it can splice in a script
    /// call: it must never hold text from a request or a report.
    virtual HRESULT COMCALL getValue(BSTR* value) noexcept = 0;
    virtual HRESULT COMCALL putValue(BSTR value) noexcept = 0;
    virtual HRESULT COMCALL getTooltip(BSTR* tooltip) noexcept = 0;
    virtual HRESULT COMCALL putTooltip(BSTR tooltip) noexcept = 0;
};

/// A list box, or on an interactive toolbar a menu. Choosing an item sends its position as "index".
struct IToolbarComboBoxControl : Interface<"90307F79-690F-4FE1-B884-126BA55A975B"_guid, IToolbarControl> {
    /// Raw texts, which the renderer escapes; may be null.
    virtual HRESULT COMCALL getItems(IStrings** items) noexcept = 0;
    virtual HRESULT COMCALL putItems(IStrings* items) noexcept = 0;
    /// A menu has no selected item.
    virtual HRESULT COMCALL getSelectedIndex(int32_t* index) noexcept = 0;
    virtual HRESULT COMCALL putSelectedIndex(int32_t index) noexcept = 0;
    /// With a script link, choosing an item runs the link prefix, the item's text and the link suffix instead.
    virtual HRESULT COMCALL getIsScriptLink(VARIANT_BOOL* isScriptLink) noexcept = 0;
    virtual HRESULT COMCALL putIsScriptLink(VARIANT_BOOL isScriptLink) noexcept = 0;
    virtual HRESULT COMCALL getLinkPrefix(BSTR* prefix) noexcept = 0;
    virtual HRESULT COMCALL putLinkPrefix(BSTR prefix) noexcept = 0;
    virtual HRESULT COMCALL getLinkSuffix(BSTR* suffix) noexcept = 0;
    virtual HRESULT COMCALL putLinkSuffix(BSTR suffix) noexcept = 0;
    /// Tells the menus of a page apart.
    virtual HRESULT COMCALL getMenuNumber(int32_t* number) noexcept = 0;
    virtual HRESULT COMCALL putMenuNumber(int32_t number) noexcept = 0;
    /// Where the menu opens, in pixels from its button.
    virtual HRESULT COMCALL getMenuOffsetX(double* pixels) noexcept = 0;
    virtual HRESULT COMCALL putMenuOffsetX(double pixels) noexcept = 0;
    virtual HRESULT COMCALL getMenuOffsetY(double* pixels) noexcept = 0;
    virtual HRESULT COMCALL putMenuOffsetY(double pixels) noexcept = 0;
    virtual HRESULT COMCALL getImage(BSTR* fileName) noexcept = 0;
    virtual HRESULT COMCALL putImage(BSTR fileName) noexcept = 0;
    virtual HRESULT COMCALL getCaption(BSTR* caption) noexcept = 0;
    virtual HRESULT COMCALL putCaption(BSTR caption) noexcept = 0;
};

struct IToolbarLabelControl : Interface<"8595CE2B-75FD-4387-BEE7-FF0ACE995757"_guid, IToolbarControl> {
    /// Markup, written as it is.
    virtual HRESULT COMCALL getText(BSTR* markup) noexcept = 0;
    virtual HRESULT COMCALL putText(BSTR markup) noexcept = 0;
};

struct IToolbarSeparatorControl : Interface<"378B71D8-D40D-49E3-AA63-2625AB27BC34"_guid, IToolbarControl> {
    /// Without a line, as in a new separator, it is a gap.
    virtual HRESULT COMCALL getHasLine(VARIANT_BOOL* hasLine) noexcept = 0;
    virtual HRESULT COMCALL putHasLine(VARIANT_BOOL hasLine) noexcept = 0;
};

struct IToolbarControls : IList<"8A89BBC1-798C-4980-9758-7DFB83FAFEEB"_guid, IToolbarControl*, IDispatch> {};

struct IToolbar : Interface<"952C196D-9307-4A58-9F92-96C18354CAC7"_guid, IDispatch> {
    virtual HRESULT COMCALL getLeft(double* left) noexcept = 0;
    virtual HRESULT COMCALL putLeft(double left) noexcept = 0;
    virtual HRESULT COMCALL getTop(double* top) noexcept = 0;
    virtual HRESULT COMCALL putTop(double top) noexcept = 0;
    virtual HRESULT COMCALL getWidth(double* width) noexcept = 0;
    virtual HRESULT COMCALL putWidth(double width) noexcept = 0;
    virtual HRESULT COMCALL getHeight(double* height) noexcept = 0;
    virtual HRESULT COMCALL putHeight(double height) noexcept = 0;
    virtual HRESULT COMCALL getLeftUnit(BSTR* unit) noexcept = 0;
    virtual HRESULT COMCALL putLeftUnit(BSTR unit) noexcept = 0;
    virtual HRESULT COMCALL getTopUnit(BSTR* unit) noexcept = 0;
    virtual HRESULT COMCALL putTopUnit(BSTR unit) noexcept = 0;
    virtual HRESULT COMCALL getWidthUnit(BSTR* unit) noexcept = 0;
    virtual HRESULT COMCALL putWidthUnit(BSTR unit) noexcept = 0;
    virtual HRESULT COMCALL getHeightUnit(BSTR* unit) noexcept = 0;
    virtual HRESULT COMCALL putHeightUnit(BSTR unit) noexcept = 0;
    /// Held by reference, so the list may be filled after the put; may be null.
    virtual HRESULT COMCALL getControls(IToolbarControls** controls) noexcept = 0;
    virtual HRESULT COMCALL putControls(IToolbarControls* controls) noexcept = 0;
    /// Doubles as the toolbar's CSS class.
    virtual HRESULT COMCALL getName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putName(BSTR name) noexcept = 0;
    /// Such as "bottom"; empty leaves it to the renderer.
    virtual HRESULT COMCALL getVerticalAlignment(BSTR* alignment) noexcept = 0;
    virtual HRESULT COMCALL putVerticalAlignment(BSTR alignment) noexcept = 0;
    /// Puts these very controls among the toolbar's own. A position beyond the end appends them.
    virtual HRESULT COMCALL insertControls(int32_t position, IToolbarControls* controls) noexcept = 0;
};

/// Renders an IToolbar. The interactive toolbar's renderer is given no device.
struct IToolbarRenderer : Interface<"9B4CE560-A1CC-452C-B7A8-4DAD1F762853"_guid, IReportRenderer> {
    /// False when the page area scrolls by itself, under a toolbar that stays where it is.
    virtual HRESULT COMCALL putScrollsWithPage(VARIANT_BOOL scrolls) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IToolbar> Toolbar{"747277EB-0E9B-4ABB-BD06-D378BE3FFBC9"_guid, u"Toolbar"};
inline constexpr Coclass<IToolbarControls> ToolbarControls{"C700CD02-F477-47F9-BC33-3B433ACF83B2"_guid,
                                                           u"ToolbarControls"};
inline constexpr Coclass<IToolbarButtonControl> ToolbarButtonControl{"AB759885-BE84-4916-BA1D-AB13E9D743A6"_guid,
                                                                     u"ToolbarButtonControl"};
inline constexpr Coclass<IToolbarTextBoxControl> ToolbarTextBoxControl{"E33BC62D-2641-465B-958F-C0ADFC72639C"_guid,
                                                                       u"ToolbarTextBoxControl"};
inline constexpr Coclass<IToolbarComboBoxControl> ToolbarComboBoxControl{"C515FDDA-80A9-47CC-A251-EA07401C9146"_guid,
                                                                         u"ToolbarComboBoxControl"};
inline constexpr Coclass<IToolbarLabelControl> ToolbarLabelControl{"726E430F-C6DD-4381-8C18-E8C97855B05E"_guid,
                                                                   u"ToolbarLabelControl"};
inline constexpr Coclass<IToolbarSeparatorControl> ToolbarSeparatorControl{"DE5F87AA-EDD2-4351-8769-72E859F43356"_guid,
                                                                           u"ToolbarSeparatorControl"};
inline constexpr Coclass<IToolbarRenderer> ToolbarRenderer{"940EF38F-2FD4-4121-B735-3F9B67AC5DE5"_guid,
                                                           u"ToolbarRenderer"};
inline constexpr Coclass<IToolbarRenderer> InteractiveToolbarRenderer{"631FEF07-AEF1-4C11-ADE6-117838AA140C"_guid,
                                                                      u"InteractiveToolbarRenderer"};
}  // namespace coclass

}  // namespace orvelline
