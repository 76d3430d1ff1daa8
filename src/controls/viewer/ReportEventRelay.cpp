/*
 * Receives a renderer's events and fires each as the matching event of the control. A table pairs
 * the two sets of event numbers, sink() hands the renderer something to call, and forward() does
 * the translation for each call that arrives.
 */
#include "controls/viewer/ReportEventRelay.h"

#include "contracts/RenderEvents.h"
#include "contracts/ReportViewer.h"

namespace orvelline {

namespace {

struct RelayedEvent {
    RenderEvent received;
    ViewerEvent fired;
};

// An event without a row here is dropped silently, so a new render event needs its pair in this
// table.
constexpr RelayedEvent kRelayedEvents[] = {
    {RenderEvent::BeforeRenderObject, ViewerEvent::BeforeRenderObject},
    {RenderEvent::AfterRenderObject, ViewerEvent::AfterRenderObject},
    {RenderEvent::BeforeRender, ViewerEvent::BeforeRender},
    {RenderEvent::AfterRender, ViewerEvent::AfterRender},
    {RenderEvent::RenderScript, ViewerEvent::OnRenderScript},
    {RenderEvent::RenderStyle, ViewerEvent::OnRenderStyle},
    {RenderEvent::BeforeRenderContent, ViewerEvent::BeforeRenderContent},
    {RenderEvent::AfterRenderContent, ViewerEvent::AfterRenderContent},
    {RenderEvent::BeforeRenderViewItem, ViewerEvent::BeforeRenderViewItem},
    {RenderEvent::AfterRenderViewItem, ViewerEvent::AfterRenderViewItem},
};

}  // namespace

IDispatch* ReportEventRelay::sink() {
    // Connection is asked about only until the sink exists; after that the same sink is handed
    // out. It captures this, so the relay must stay in place as long as a renderer may call it.
    if (!sink_ && owner_.wasEverConnected()) {
        sink_ = MakeEventSink(IRenderEvents::iid, [this](DISPID event, DispatchCall& call) { forward(event, call); });
    }
    return sink_.get();
}

void ReportEventRelay::forward(DISPID event, const DispatchCall& call) const {
    for (const RelayedEvent& relayed : kRelayedEvents) {
        if (static_cast<DISPID>(relayed.received) != event) continue;
        // The copy of a reference is a reference, so what a sink stores lands in the renderer's own variable.
        std::vector<Variant> arguments;
        // The arguments keep the order and number in which the renderer sent them.
        for (size_t index = 0; index < call.count(); ++index) arguments.emplace_back(call.raw(index));
        owner_.fire(static_cast<DISPID>(relayed.fired), arguments);
    }
}

}  // namespace orvelline
