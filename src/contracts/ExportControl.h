// The control that answers a request with an exported report.
#pragma once

#include "contracts/ExportOptions.h"
#include "contracts/ServerControl.h"

namespace orvelline {

struct ISorvaneReportExportControl
    : Interface<"ACBE17D1-3121-481A-B115-0D4055306501"_guid, ISorvaneReportServerControl> {
    /// Options of another kind are refused, and leave the control with none.
    virtual HRESULT COMCALL put_ExportOptions(IDispatch* options) noexcept = 0;
    virtual HRESULT COMCALL put_ExportAsAttachment(VARIANT_BOOL value) noexcept = 0;
};

/// The dispatch interface `_ISorvaneReportExportControlEvents`, which has no members.
struct ISorvaneReportExportControlEvents : Interface<"55EEDD86-3A16-4513-BCAD-60FCEAD89E4F"_guid, IDispatch> {};

}  // namespace orvelline
