/*
 * Creates toolbar controls one by one and appends them to a single collection, so the order of
 * calls is the order of the controls. The adding methods all end in add, which creates a control,
 * sets what every kind has in common and appends it; what is particular to a kind is set
 * afterwards through the returned pointer. makeToolbar hands the collection to a new toolbar, and
 * RenderInteractiveToolbar turns a toolbar into markup.
 */
#include "controls/framework/ToolbarBuilder.h"

#include "support/ComCall.h"

namespace orvelline {

namespace {

// A new control's texts are null already.
template <class I>
void PutUnlessEmpty(std::type_identity_t<I>& control, HRESULT (COMCALL I::*put)(BSTR) noexcept, StringView text) {
    if (!text.empty()) Call(control, put, text);
}

// Empty texts stay unset, while width and height are put in every case, zero included.
void SetToolbarBaseControlInfo(IToolbarControl& control, StringView id, StringView name, const ToolbarSize& size) {
    NameFailure(u"setToolbarBaseControlInfo failed", [&] {
        PutUnlessEmpty(control, &IToolbarControl::putID, id);
        PutUnlessEmpty(control, &IToolbarControl::putName, name);
        Call(control, &IToolbarControl::putWidth, size.width);
        PutUnlessEmpty(control, &IToolbarControl::putWidthUnit, size.widthUnit);
        Call(control, &IToolbarControl::putHeight, size.height);
        PutUnlessEmpty(control, &IToolbarControl::putHeightUnit, size.heightUnit);
    });
}

}  // namespace

ToolbarBuilder::ToolbarBuilder(bool hasSeparators)
    : controls_(Create(coclass::ToolbarControls)), hasSeparators_(hasSeparators) {}

// hasSeparators_ keeps its default of true here, so addSeparator does work on a toolbar that is
// continued.
ToolbarBuilder::ToolbarBuilder(IToolbar& toolbar) : controls_(Get(toolbar, &IToolbar::getControls)) {}

template <class Control>
ComPtr<Control> ToolbarBuilder::add(const Coclass<Control>& coclass, StringView id, StringView name,
                                    const ToolbarSize& size) {
    ComPtr<Control> control = Create(coclass);
    SetToolbarBaseControlInfo(*control, id, name, size);
    Call(controls_, &IToolbarControls::Add, control);
    return control;
}

void ToolbarBuilder::addButton(const ToolbarButton& button) {
    using I = IToolbarButtonControl;
    const auto control = add(coclass::ToolbarButtonControl, button.id, button.name, button.size);
    PutUnlessEmpty(*control, &I::putImage, button.image);
    PutUnlessEmpty(*control, &I::putHoverImage, button.hoverImage);
    PutUnlessEmpty(*control, &I::putTooltip, button.tooltip);
    PutUnlessEmpty(*control, &I::putCaption, button.caption);
    PutUnlessEmpty(*control, &I::putValue, button.value);
    PutUnlessEmpty(*control, &I::putLinkTarget, button.linkTarget);
    // Put for every button, with null for one that belongs to no text box.
    Call(control, &I::putAssociatedControl, button.textBox);
    Call(control, &I::putEnabled, button.enabled);
    Call(control, &I::putIsLink, button.isLink);
}

// For the picture "first", an enabled button gets first.gif and firstover.gif, a disabled one
// firstgrey.gif and no hover image. Images that the caller set in button are overwritten.
void ToolbarBuilder::addPictureButton(StringView picture, ToolbarButton button) {
    // The button holds only views, so both strings must be locals that live until addButton
    // returns. A temporary assigned straight to button.image would leave a dangling view.
    const String image = String(picture) + (button.enabled ? u".gif" : u"grey.gif");
    const String hoverImage = button.enabled ? String(picture) + u"over.gif" : String();
    button.image = image;
    button.hoverImage = hoverImage;
    addButton(button);
}

ComPtr<IToolbarTextBoxControl> ToolbarBuilder::addTextBox(StringView id, double width, StringView text) {
    // The id serves as the name too. Both units are left out, so width and height count in pixels.
    auto box = add(coclass::ToolbarTextBoxControl, id, id, {width, 23});
    PutUnlessEmpty(*box, &IToolbarTextBoxControl::putText, text);
    return box;
}

ComPtr<IToolbarComboBoxControl> ToolbarBuilder::addComboBox(StringView id, StringView name, const ToolbarSize& size,
                                                            const ComPtr<IStrings>& items) {
    auto combo = add(coclass::ToolbarComboBoxControl, id, name, size);
    Call(combo, &IToolbarComboBoxControl::putItems, items);
    return combo;
}

void ToolbarBuilder::addLabel(StringView markup, const ToolbarSize& size) {
    NameFailure(u"addLabelControl failed", [&] {
        // Every label has the same id and no name. The markup is passed on unescaped, so the
        // caller must already have escaped whatever is meant as plain text.
        Call(add(coclass::ToolbarLabelControl, u"label", {}, size), &IToolbarLabelControl::putText, markup);
    });
}

void ToolbarBuilder::addSeparator(bool hasLine) {
    if (!hasSeparators_) return;
    NameFailure(u"addToolbarSeparatorControl failed", [&] {
        // The one unit given holds for both directions, because heightUnit defaults to widthUnit:
        // 2% by 2%.
        Call(add(coclass::ToolbarSeparatorControl, {}, {}, {2, 2, u"%"}), &IToolbarSeparatorControl::putHasLine,
             hasLine);
    });
}

ComPtr<IToolbar> ToolbarBuilder::makeToolbar(StringView name) const {
    auto toolbar = Create(coclass::Toolbar);
    Call(toolbar, &IToolbar::putName, name);
    // Hands over controls_ itself and does not empty it, so a second call gives the same
    // collection to another toolbar.
    Call(toolbar, &IToolbar::putControls, controls_);
    return toolbar;
}

Bstr RenderInteractiveToolbar(IToolbar& toolbar, StringView linkPrefix, StringView linkSuffix, LCID locale) {
    // Made anew for each call, so no prefix, suffix or locale carries over from one toolbar to the
    // next.
    const auto renderer = Create(coclass::InteractiveToolbarRenderer);
    Call(renderer, &IReportRenderer::putEventLinkPrefix, linkPrefix);
    Call(renderer, &IReportRenderer::putEventLinkSuffix, linkSuffix);
    Call(renderer, &IReportRenderer::putImageFolder, kToolbarImageFolder);
    Call(renderer, &IReportRenderer::putStyleClass, u"");
    Call(renderer, &IReportRenderer::putLCID, locale);
    return Get(renderer, &IReportRenderer::render, &toolbar);
}

}  // namespace orvelline
