// Answers a request with an exported report, or with the prompt for what the report lacks.
#pragma once

#include "contracts/ExportControl.h"
#include "controls/framework/Control.h"

namespace orvelline {

class SorvaneReportExportControl final : public Control<ISorvaneReportServerControlImpl, ISorvaneReportExportControl> {
public:
    SorvaneReportExportControl();

    HRESULT COMCALL put_ExportOptions(IDispatch* options) noexcept override;
    HRESULT COMCALL put_ExportAsAttachment(VARIANT_BOOL value) noexcept override { return Store(asAttachment_, value); }

    const DispatchTable& dispatchTable() const override;

private:
    ReportAgentBase& getReportAgent() override { return agent_; }
    void preRender() override;
    void exportReport();
    void setResponseContent();

    ReportAgentBase agent_;
    ComPtr<IExportOptions> options_;
    bool asAttachment_ = false;
};

}  // namespace orvelline
