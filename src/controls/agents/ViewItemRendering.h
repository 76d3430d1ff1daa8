// Runs a renderer over one page, group tree or set of report parts, with its listeners connected for just that long.
#pragma once

#include <optional>

#include "contracts/Renderers.h"
#include "controls/device/DeviceAdaptor.h"
#include "platform/Events.h"
#include "support/PageHtmlParts.h"

namespace orvelline {

// What a control brings to every render.
struct RenderContext {
    const DeviceAdaptor* adaptor = nullptr;
    IRenderDevice* device = nullptr;
    // The control's sink of IRenderEvents, or null. Beside the renderer's events it gets BeforeRenderViewItem and
    // AfterRenderViewItem. For a down-level device it gets nothing.
    IDispatch* relay = nullptr;
    LCID locale = LOCALE_USER_DEFAULT;

    // E_POINTER without an adaptor or a device.
    void check() const;
    bool isUplevel() const;
    // Gives the renderer the device, the locale, an empty style class and, with an adaptor, the event links.
    void applyTo(IReportRenderer& renderer) const;
};

constexpr OutputMode HtmlMode(bool dynamic) { return dynamic ? OutputMode::DynamicHtml : OutputMode::Html32; }

// Null for no sink, and for a renderer that fires no events.
std::optional<Connection> ListenToRenderer(IReportRenderer& renderer, IDispatch* sink);

enum class ScriptAndStyle {
    Capture,  // Gathered in their own parts, for the control to write ahead of the content.
    InPlace,
};

// Appends the item's markup to the parts. The type is one of view_item.
void RenderViewItem(IReportRenderer& renderer, StringView type, IUnknown* item, const RenderContext& context,
                    ScriptAndStyle scriptAndStyle, PageHtmlParts& parts);

}  // namespace orvelline
