// The controls of a toolbar. They only keep their settings; ToolbarWriter gives these a meaning.
#include "contracts/Toolbar.h"
#include "engine/render/RenderClasses.h"
#include "platform/Dispatch.h"
#include "support/Boundary.h"

namespace orvelline::engine {
namespace {

const DispatchTable& CommonMembers() {
    using I = IToolbarControl;
    static const DispatchTable table{I::iid,
                                     {
                                         Property<&I::getID, &I::putID>(u"ID", 1),
                                         Property<&I::getWidth, &I::putWidth>(u"Width", 2),
                                         Property<&I::getHeight, &I::putHeight>(u"Height", 3),
                                         Property<&I::getWidthUnit, &I::putWidthUnit>(u"WidthUnit", 4),
                                         Property<&I::getHeightUnit, &I::putHeightUnit>(u"HeightUnit", 5),
                                         Property<&I::getEnabled, &I::putEnabled>(u"Enabled", 6),
                                         Property<&I::getName, &I::putName>(u"Name", 7),
                                     }};
    return table;
}

template <class I>
class ToolbarControl : public ComObject<I> {
public:
    HRESULT COMCALL getID(BSTR* value) noexcept override { return Answer(value, id_); }
    HRESULT COMCALL putID(BSTR value) noexcept override { return Store(id_, value); }
    HRESULT COMCALL getWidth(double* value) noexcept override { return Answer(value, width_); }
    HRESULT COMCALL putWidth(double value) noexcept override { return Store(width_, value); }
    HRESULT COMCALL getHeight(double* value) noexcept override { return Answer(value, height_); }
    HRESULT COMCALL putHeight(double value) noexcept override { return Store(height_, value); }
    HRESULT COMCALL getWidthUnit(BSTR* value) noexcept override { return Answer(value, widthUnit_); }
    HRESULT COMCALL putWidthUnit(BSTR value) noexcept override { return Store(widthUnit_, value); }
    HRESULT COMCALL getHeightUnit(BSTR* value) noexcept override { return Answer(value, heightUnit_); }
    HRESULT COMCALL putHeightUnit(BSTR value) noexcept override { return Store(heightUnit_, value); }
    HRESULT COMCALL getEnabled(VARIANT_BOOL* value) noexcept override { return Answer(value, enabled_); }
    HRESULT COMCALL putEnabled(VARIANT_BOOL value) noexcept override { return Store(enabled_, value); }
    HRESULT COMCALL getName(BSTR* value) noexcept override { return Answer(value, name_); }
    HRESULT COMCALL putName(BSTR value) noexcept override { return Store(name_, value); }

private:
    String id_;
    double width_ = 0;
    double height_ = 0;
    String widthUnit_;
    String heightUnit_;
    bool enabled_ = true;
    String name_;
};

class ButtonControl final : public ToolbarControl<IToolbarButtonControl> {
public:
    HRESULT COMCALL getImage(BSTR* value) noexcept override { return Answer(value, image_); }
    HRESULT COMCALL putImage(BSTR value) noexcept override { return Store(image_, value); }
    HRESULT COMCALL getIsLink(VARIANT_BOOL* value) noexcept override { return Answer(value, isLink_); }
    HRESULT COMCALL putIsLink(VARIANT_BOOL value) noexcept override { return Store(isLink_, value); }
    HRESULT COMCALL getLinkTarget(BSTR* value) noexcept override { return Answer(value, linkTarget_); }
    HRESULT COMCALL putLinkTarget(BSTR value) noexcept override { return Store(linkTarget_, value); }
    HRESULT COMCALL getAssociatedControl(IToolbarTextBoxControl** value) noexcept override {
        return Answer(value, associatedControl_);
    }
    HRESULT COMCALL putAssociatedControl(IToolbarTextBoxControl* value) noexcept override {
        return Store(associatedControl_, value);
    }
    HRESULT COMCALL getHoverImage(BSTR* value) noexcept override { return Answer(value, hoverImage_); }
    HRESULT COMCALL putHoverImage(BSTR value) noexcept override { return Store(hoverImage_, value); }
    HRESULT COMCALL getCaption(BSTR* value) noexcept override { return Answer(value, caption_); }
    HRESULT COMCALL putCaption(BSTR value) noexcept override { return Store(caption_, value); }
    HRESULT COMCALL getValue(BSTR* value) noexcept override { return Answer(value, value_); }
    HRESULT COMCALL putValue(BSTR value) noexcept override { return Store(value_, value); }
    HRESULT COMCALL getTooltip(BSTR* value) noexcept override { return Answer(value, tooltip_); }
    HRESULT COMCALL putTooltip(BSTR value) noexcept override { return Store(tooltip_, value); }

    const DispatchTable& dispatchTable() const override {
        using I = IToolbarButtonControl;
        static const DispatchTable table{
            I::iid,
            {
                Property<&I::getImage, &I::putImage>(u"Image", 20),
                Property<&I::getIsLink, &I::putIsLink>(u"IsLink", 21),
                Property<&I::getLinkTarget, &I::putLinkTarget>(u"LinkTarget", 22),
                Property<&I::getAssociatedControl, &I::putAssociatedControl>(u"AssociatedControl", 23),
                Property<&I::getHoverImage, &I::putHoverImage>(u"HoverImage", 24),
                Property<&I::getCaption, &I::putCaption>(u"Caption", 25),
                Property<&I::getValue, &I::putValue>(u"Value", 26),
                Property<&I::getTooltip, &I::putTooltip>(u"Tooltip", 27),
            },
            &CommonMembers()};
        return table;
    }

private:
    String image_;
    bool isLink_ = false;
    String linkTarget_;
    ComPtr<IToolbarTextBoxControl> associatedControl_;
    String hoverImage_;
    String caption_;
    String value_;
    String tooltip_;
};

// A text box or a label.
template <class I>
class TextControl final : public ToolbarControl<I> {
public:
    HRESULT COMCALL getText(BSTR* value) noexcept override { return Answer(value, text_); }
    HRESULT COMCALL putText(BSTR value) noexcept override { return Store(text_, value); }

    const DispatchTable& dispatchTable() const override {
        static const DispatchTable table{I::iid, {Property<&I::getText, &I::putText>(u"Text", 20)}, &CommonMembers()};
        return table;
    }

private:
    String text_;
};

class ComboBoxControl final : public ToolbarControl<IToolbarComboBoxControl> {
public:
    HRESULT COMCALL getItems(IStrings** value) noexcept override { return Answer(value, items_); }
    HRESULT COMCALL putItems(IStrings* value) noexcept override { return Store(items_, value); }
    HRESULT COMCALL getSelectedIndex(int32_t* value) noexcept override { return Answer(value, selectedIndex_); }
    HRESULT COMCALL putSelectedIndex(int32_t value) noexcept override { return Store(selectedIndex_, value); }
    HRESULT COMCALL getIsScriptLink(VARIANT_BOOL* value) noexcept override { return Answer(value, isScriptLink_); }
    HRESULT COMCALL putIsScriptLink(VARIANT_BOOL value) noexcept override { return Store(isScriptLink_, value); }
    HRESULT COMCALL getLinkPrefix(BSTR* value) noexcept override { return Answer(value, linkPrefix_); }
    HRESULT COMCALL putLinkPrefix(BSTR value) noexcept override { return Store(linkPrefix_, value); }
    HRESULT COMCALL getLinkSuffix(BSTR* value) noexcept override { return Answer(value, linkSuffix_); }
    HRESULT COMCALL putLinkSuffix(BSTR value) noexcept override { return Store(linkSuffix_, value); }
    HRESULT COMCALL getMenuNumber(int32_t* value) noexcept override { return Answer(value, menuNumber_); }
    HRESULT COMCALL putMenuNumber(int32_t value) noexcept override { return Store(menuNumber_, value); }
    HRESULT COMCALL getMenuOffsetX(double* value) noexcept override { return Answer(value, menuOffsetX_); }
    HRESULT COMCALL putMenuOffsetX(double value) noexcept override { return Store(menuOffsetX_, value); }
    HRESULT COMCALL getMenuOffsetY(double* value) noexcept override { return Answer(value, menuOffsetY_); }
    HRESULT COMCALL putMenuOffsetY(double value) noexcept override { return Store(menuOffsetY_, value); }
    HRESULT COMCALL getImage(BSTR* value) noexcept override { return Answer(value, image_); }
    HRESULT COMCALL putImage(BSTR value) noexcept override { return Store(image_, value); }
    HRESULT COMCALL getCaption(BSTR* value) noexcept override { return Answer(value, caption_); }
    HRESULT COMCALL putCaption(BSTR value) noexcept override { return Store(caption_, value); }

    const DispatchTable& dispatchTable() const override {
        using I = IToolbarComboBoxControl;
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&I::getItems, &I::putItems>(u"Items", 20),
                                             Property<&I::getSelectedIndex, &I::putSelectedIndex>(u"SelectedIndex", 21),
                                             Property<&I::getIsScriptLink, &I::putIsScriptLink>(u"IsScriptLink", 22),
                                             Property<&I::getLinkPrefix, &I::putLinkPrefix>(u"LinkPrefix", 23),
                                             Property<&I::getLinkSuffix, &I::putLinkSuffix>(u"LinkSuffix", 24),
                                             Property<&I::getMenuNumber, &I::putMenuNumber>(u"MenuNumber", 25),
                                             Property<&I::getMenuOffsetX, &I::putMenuOffsetX>(u"MenuOffsetX", 26),
                                             Property<&I::getMenuOffsetY, &I::putMenuOffsetY>(u"MenuOffsetY", 27),
                                             Property<&I::getImage, &I::putImage>(u"Image", 28),
                                             Property<&I::getCaption, &I::putCaption>(u"Caption", 29),
                                         },
                                         &CommonMembers()};
        return table;
    }

private:
    ComPtr<IStrings> items_;
    // None, until the control chooses: a menu of commands has no item on show.
    int32_t selectedIndex_ = -1;
    bool isScriptLink_ = false;
    String linkPrefix_;
    String linkSuffix_;
    int32_t menuNumber_ = 0;
    double menuOffsetX_ = 0;
    double menuOffsetY_ = 0;
    String image_;
    String caption_;
};

class SeparatorControl final : public ToolbarControl<IToolbarSeparatorControl> {
public:
    HRESULT COMCALL getHasLine(VARIANT_BOOL* value) noexcept override { return Answer(value, hasLine_); }
    HRESULT COMCALL putHasLine(VARIANT_BOOL value) noexcept override { return Store(hasLine_, value); }

    const DispatchTable& dispatchTable() const override {
        using I = IToolbarSeparatorControl;
        static const DispatchTable table{
            I::iid, {Property<&I::getHasLine, &I::putHasLine>(u"HasLine", 20)}, &CommonMembers()};
        return table;
    }

private:
    bool hasLine_ = false;
};

}  // namespace

std::vector<ClassEntry> ToolbarControlClasses() {
    return {
        Serve<ButtonControl>(coclass::ToolbarButtonControl),
        Serve<TextControl<IToolbarTextBoxControl>>(coclass::ToolbarTextBoxControl),
        Serve<ComboBoxControl>(coclass::ToolbarComboBoxControl),
        Serve<TextControl<IToolbarLabelControl>>(coclass::ToolbarLabelControl),
        Serve<SeparatorControl>(coclass::ToolbarSeparatorControl),
    };
}

}  // namespace orvelline::engine
