// A toolbar and its list of controls, which a page script can read through the viewer.
#include "contracts/Toolbar.h"

#include <algorithm>

#include "engine/render/RenderClasses.h"
#include "engine/report/ContentObject.h"
#include "platform/Dispatch.h"
#include "support/ComCall.h"

namespace orvelline::engine {
namespace {

class ToolbarControls final : public ContentList<IToolbarControls, IToolbarControl> {
public:
    const DispatchTable& dispatchTable() const override {
        using I = IToolbarControls;
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&I::get_Item>(u"Item", collection_dispid::kItem),
                                             Property<&I::get_Count>(u"Count", collection_dispid::kCount),
                                         }};
        return table;
    }
};

class Toolbar final : public ComObject<IToolbar> {
public:
    HRESULT COMCALL getLeft(double* value) noexcept override { return Answer(value, left_); }
    HRESULT COMCALL putLeft(double value) noexcept override { return Store(left_, value); }
    HRESULT COMCALL getTop(double* value) noexcept override { return Answer(value, top_); }
    HRESULT COMCALL putTop(double value) noexcept override { return Store(top_, value); }
    HRESULT COMCALL getWidth(double* value) noexcept override { return Answer(value, width_); }
    HRESULT COMCALL putWidth(double value) noexcept override { return Store(width_, value); }
    HRESULT COMCALL getHeight(double* value) noexcept override { return Answer(value, height_); }
    HRESULT COMCALL putHeight(double value) noexcept override { return Store(height_, value); }
    HRESULT COMCALL getLeftUnit(BSTR* value) noexcept override { return Answer(value, leftUnit_); }
    HRESULT COMCALL putLeftUnit(BSTR value) noexcept override { return Store(leftUnit_, value); }
    HRESULT COMCALL getTopUnit(BSTR* value) noexcept override { return Answer(value, topUnit_); }
    HRESULT COMCALL putTopUnit(BSTR value) noexcept override { return Store(topUnit_, value); }
    HRESULT COMCALL getWidthUnit(BSTR* value) noexcept override { return Answer(value, widthUnit_); }
    HRESULT COMCALL putWidthUnit(BSTR value) noexcept override { return Store(widthUnit_, value); }
    HRESULT COMCALL getHeightUnit(BSTR* value) noexcept override { return Answer(value, heightUnit_); }
    HRESULT COMCALL putHeightUnit(BSTR value) noexcept override { return Store(heightUnit_, value); }
    HRESULT COMCALL getControls(IToolbarControls** value) noexcept override { return Answer(value, controls_); }
    HRESULT COMCALL putControls(IToolbarControls* value) noexcept override { return Store(controls_, value); }
    HRESULT COMCALL getName(BSTR* value) noexcept override { return Answer(value, name_); }
    HRESULT COMCALL putName(BSTR value) noexcept override { return Store(name_, value); }
    HRESULT COMCALL getVerticalAlignment(BSTR* value) noexcept override { return Answer(value, verticalAlignment_); }
    HRESULT COMCALL putVerticalAlignment(BSTR value) noexcept override { return Store(verticalAlignment_, value); }

    HRESULT COMCALL insertControls(int32_t position, IToolbarControls* controls) noexcept override {
        if (position < 0 || !controls || controls_ == controls) return E_INVALIDARG;
        return Boundary([&] {
            if (!controls_) controls_ = Make<ToolbarControls>();
            const int32_t start = std::min(position, Get(controls_, &IToolbarControls::get_Count));
            const int32_t count = Get(controls, &IToolbarControls::get_Count);
            for (int32_t i = 0; i < count; ++i) {
                Call(controls_, &IToolbarControls::Insert, start + i, Get(controls, &IToolbarControls::get_Item, i));
            }
        });
    }

    const DispatchTable& dispatchTable() const override {
        using I = IToolbar;
        static const DispatchTable table{
            I::iid,
            {
                Property<&I::getLeft, &I::putLeft>(u"Left", 1),
                Property<&I::getTop, &I::putTop>(u"Top", 2),
                Property<&I::getWidth, &I::putWidth>(u"Width", 3),
                Property<&I::getHeight, &I::putHeight>(u"Height", 4),
                Property<&I::getLeftUnit, &I::putLeftUnit>(u"LeftUnit", 5),
                Property<&I::getTopUnit, &I::putTopUnit>(u"TopUnit", 6),
                Property<&I::getWidthUnit, &I::putWidthUnit>(u"WidthUnit", 7),
                Property<&I::getHeightUnit, &I::putHeightUnit>(u"HeightUnit", 8),
                Property<&I::getControls, &I::putControls>(u"Controls", 9),
                Property<&I::getName, &I::putName>(u"Name", 10),
                Property<&I::getVerticalAlignment, &I::putVerticalAlignment>(u"VerticalAlignment", 11),
            }};
        return table;
    }

private:
    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    String leftUnit_;
    String topUnit_;
    String widthUnit_;
    String heightUnit_;
    ComPtr<IToolbarControls> controls_;
    String name_;
    String verticalAlignment_;
};

}  // namespace

std::vector<ClassEntry> ToolbarClasses() {
    return {Serve<Toolbar>(coclass::Toolbar), Serve<ToolbarControls>(coclass::ToolbarControls)};
}

}  // namespace orvelline::engine
