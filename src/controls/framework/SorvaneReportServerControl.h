// The plain control. It has no content of its own: it shows the prompt that the page script enables, in every request.
#pragma once

#include "controls/framework/Control.h"

namespace orvelline {

class SorvaneReportServerControl final : public Control<ISorvaneReportServerControlImpl, ISorvaneReportServerControl> {
public:
    SorvaneReportServerControl();

private:
    ReportAgentBase& getReportAgent() override { return agent_; }
    void preRender() override;

    ReportAgentBase agent_;
};

}  // namespace orvelline
