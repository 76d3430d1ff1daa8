// Makes a source from what a page gives as its ReportSource: the name of a report in the report folder, or a document.
#pragma once

#include "contracts/ReportSource.h"
#include "platform/ComObject.h"

namespace orvelline::engine {

class ReportSourceFactory final : public ComObject<IReportSourceFactory, ISupportErrorInfo> {
public:
    HRESULT COMCALL createReportSource(VARIANT report, VARIANT enterpriseLogon, BSTR identifier, VARIANT locale,
                                       IReportSource** source) noexcept override;
    HRESULT COMCALL getSourceUri(VARIANT report, BSTR* uri) noexcept override;
    HRESULT COMCALL getSourceSpec(BSTR uri, VARIANT* report) noexcept override;
};

}  // namespace orvelline::engine
