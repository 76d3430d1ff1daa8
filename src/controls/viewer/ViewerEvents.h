// Firing the events with which a viewer asks the page before it acts.
#pragma once

#include "contracts/ReportViewer.h"
#include "platform/Events.h"
#include "support/Error.h"

namespace orvelline {

// Fires an event whose last argument is Handled, and tells whether the sinks left it set. A failure that a sink
// answers as its result is raised.
template <class Event, class... Arguments>
bool FireHandledEvent(const ConnectionPoint& events, Event event, const Arguments&... arguments) {
    if (!events.hasSinks()) return false;
    VARIANT_BOOL handled = VARIANT_FALSE;
    const HRESULT outcome = events.fire(static_cast<DISPID>(event), {Variant(arguments)..., Variant::ByRef(&handled)});
    if (Failed(outcome)) Raise(outcome);
    return handled != VARIANT_FALSE;
}

}  // namespace orvelline
