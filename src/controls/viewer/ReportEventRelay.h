// Fires a renderer's events again as a control's own, so that the page's sinks can add to the markup or replace it.
#pragma once

#include "platform/Events.h"

namespace orvelline {

class ReportEventRelay {
public:
    // The control's events, which outlive the relay.
    explicit ReportEventRelay(const ConnectionPoint& owner) : owner_(owner) {}

    // The sink of IRenderEvents to connect to a renderer. Null as long as the control never had a sink of its own,
    // which spares most pages the cost of two events for every report object.
    IDispatch* sink();

private:
    void forward(DISPID event, const DispatchCall& call) const;

    const ConnectionPoint& owner_;
    ComPtr<IDispatch> sink_;
};

}  // namespace orvelline
