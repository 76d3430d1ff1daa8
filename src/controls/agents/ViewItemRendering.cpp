#include "controls/agents/ViewItemRendering.h"

#include "contracts/RenderEvents.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

// What the sink answers is ignored, as with the renderer's own events.
void Announce(IDispatch* relay, RenderEvent event, StringView type, IUnknown* item) {
    if (!relay) return;
    const Variant typeArgument(type);
    const Variant itemArgument(item);
    VARIANT lastToFirst[] = {itemArgument.get(), typeArgument.get()};
    DISPPARAMS arguments{lastToFirst, nullptr, 2, 0};
    relay->Invoke(static_cast<DISPID>(event), GUID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &arguments, nullptr,
                  nullptr, nullptr);
}

// Keeps the text of a script or style event, and tells the renderer not to write it.
void CaptureText(DispatchCall& call, String& text) {
    enum : size_t { kWriter, kText, kHandled };
    if (!call.value(kWriter).object()) return;
    text = call.value(kText).toString();
    call.giveBack(kHandled, true);
}

}  // namespace

void RenderContext::check() const {
    if (!adaptor || !device) Raise(E_POINTER);
}

bool RenderContext::isUplevel() const { return Get(device, &IRenderDevice::get_IsUplevel); }

void RenderContext::applyTo(IReportRenderer& renderer) const {
    Call(renderer, &IReportRenderer::putDevice, device);
    Call(renderer, &IReportRenderer::putLCID, locale);
    Call(renderer, &IReportRenderer::putStyleClass, u"");
    if (!adaptor) return;
    Call(renderer, &IReportRenderer::putEventLinkPrefix, adaptor->getEventLinkPrefix());
    Call(renderer, &IReportRenderer::putEventLinkSuffix, adaptor->getEventLinkSuffix());
}

std::optional<Connection> ListenToRenderer(IReportRenderer& renderer, IDispatch* sink) {
    return sink ? TryConnect(&renderer, IRenderEvents::iid, sink) : std::nullopt;
}

void RenderViewItem(IReportRenderer& renderer, StringView type, IUnknown* item, const RenderContext& context,
                    ScriptAndStyle scriptAndStyle, PageHtmlParts& parts) {
    IDispatch* const relay = context.isUplevel() ? context.relay : nullptr;
    String script;
    String style;
    ComPtr<IDispatch> captor;
    if (scriptAndStyle == ScriptAndStyle::Capture) {
        captor = MakeEventSink(IRenderEvents::iid, [&](DISPID event, DispatchCall& call) {
            if (event == static_cast<DISPID>(RenderEvent::RenderScript)) CaptureText(call, script);
            if (event == static_cast<DISPID>(RenderEvent::RenderStyle)) CaptureText(call, style);
        });
    }

    Call(renderer, &IReportRenderer::putHasObjectEvents, relay != nullptr);
    Announce(relay, RenderEvent::BeforeRenderViewItem, type, item);
    {
        const auto relaying = ListenToRenderer(renderer, relay);
        const auto capturing = ListenToRenderer(renderer, captor.get());
        parts.bodyText << Get(renderer, &IReportRenderer::render, item);
    }
    parts.scriptText << script;
    parts.styleText << style;
    Announce(relay, RenderEvent::AfterRenderViewItem, type, item);
}

}  // namespace orvelline
