// The base of every IReportRenderer: it keeps the shared settings and owns the connection point.
//
//     class TreeRenderer final : public Renderer<IGroupTreeRenderer> {
//         void write(IUnknown* item, Rendering& out) override { out.frame(kScript, kStyle, [&] { ... }); }
//     };
#pragma once

#include <cmath>

#include "engine/render/Rendering.h"
#include "support/Boundary.h"

namespace orvelline::engine {

// Setters fill `settings_`, and `render` hands them to the derived class's `write` along with
// fresh output. `EventSource` comes in as a base so that callers can subscribe to `IRenderEvents`.
// Settings last as long as the object and apply to each later render.
template <class I>
class Renderer : public Implements<EventSource, I> {
public:
    HRESULT COMCALL putOutputMode(OutputMode mode) noexcept override { return Store(settings_.mode, mode); }
    HRESULT COMCALL putEventLinkPrefix(BSTR prefix) noexcept override { return Store(settings_.link.prefix, prefix); }
    HRESULT COMCALL putEventLinkSuffix(BSTR suffix) noexcept override { return Store(settings_.link.suffix, suffix); }
    HRESULT COMCALL putImageFolder(BSTR url) noexcept override { return Store(settings_.imageFolder, url); }
    HRESULT COMCALL putStyleClass(BSTR name) noexcept override { return Store(settings_.styleClass, name); }
    HRESULT COMCALL putImageDirectory(BSTR path) noexcept override { return Store(settings_.imageDirectory, path); }
    HRESULT COMCALL putImageHandlerUrl(BSTR url) noexcept override { return Store(settings_.imageHandlerUrl, url); }
    HRESULT COMCALL putEnableDrillDown(VARIANT_BOOL on) noexcept override { return Store(settings_.drillDown, on); }
    HRESULT COMCALL putZoom(double factor) noexcept override {
        // Zero, negative, infinite and NaN factors are refused and the earlier zoom stays, so
        // writers can scale by it without a check of their own.
        return std::isfinite(factor) && factor > 0 ? Store(settings_.zoom, factor) : E_INVALIDARG;
    }
    HRESULT COMCALL putHyperlinkTarget(BSTR name) noexcept override { return Store(settings_.hyperlinkTarget, name); }
    HRESULT COMCALL putLCID(LCID locale) noexcept override { return Store(settings_.locale, locale); }
    HRESULT COMCALL putDevice(IRenderDevice* device) noexcept override { return Store(settings_.device, device); }
    HRESULT COMCALL putControlName(BSTR name) noexcept override { return Store(settings_.controlName, name); }
    HRESULT COMCALL putHasObjectEvents(VARIANT_BOOL on) noexcept override { return Store(settings_.objectEvents, on); }

    // Each call has its own `Rendering`, so no markup carries over from one render to the next.
    // The text is copied into a `BSTR` after `write` has returned.
    HRESULT COMCALL render(IUnknown* item, BSTR* markup) noexcept override {
        return Answer(markup, [&] {
            Rendering out(settings_, events_);
            write(item, out);
            return Bstr(out.html.text());
        });
    }

private:
    // Derived classes write into `out.html` and read settings through `out`. `item` is passed on
    // as the caller gave it, with no check for null here.
    virtual void write(IUnknown* item, Rendering& out) = 0;

    RenderSettings settings_;
    // A reference to the point that the base holds, made while the object is constructed, so it is
    // there before the first render. `this->` is needed because the base depends on the template's
    // parameter.
    ConnectionPoint& events_ = this->addConnectionPoint(IRenderEvents::iid);
};

}  // namespace orvelline::engine
