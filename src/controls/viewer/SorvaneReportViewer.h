// The page viewer as a class that pages create.
#pragma once

#include "controls/viewer/ReportViewer.h"

namespace orvelline {

class SorvaneReportViewer final : public ReportViewer<ISorvaneReportViewerImpl, ISorvaneReportViewer> {
public:
    HRESULT COMCALL InterfaceSupportsErrorInfo(const GUID& id) noexcept override {
        return id == ISorvaneReportViewer::iid ? S_OK : S_FALSE;
    }
};

}  // namespace orvelline
