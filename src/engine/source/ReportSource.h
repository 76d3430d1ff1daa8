// Answers the controls' questions about one report. It keeps nothing between them: every answer follows from the
// request.
#pragma once

#include "contracts/ReportSource.h"
#include "engine/source/OpenReport.h"
#include "platform/ComObject.h"

namespace orvelline::engine {

class ReportSource final : public ComObject<IReportSource, IReportLinks, ISupportErrorInfo> {
public:
    explicit ReportSource(OpenReport report) : report_(std::move(report)) {}

    const OpenReport& report() const { return report_; }

    HRESULT COMCALL getPromptParameterFields(IPromptingRequestInfo* request,
                                             IParameterFields** fields) noexcept override;
    HRESULT COMCALL getPromptConnectionInfos(IPromptingRequestInfo* request,
                                             IConnectionInfos** logons) noexcept override;
    HRESULT COMCALL refresh() noexcept override;
    HRESULT COMCALL getChartDrillDownTarget(IChartDrillDownRequest* request, ITotallerNodeID** group) noexcept override;
    HRESULT COMCALL findGroupPage(IGroupNavigationRequest* request, int32_t* page) noexcept override;
    HRESULT COMCALL findTextPage(ITextSearchRequest* request, int32_t* page) noexcept override;
    HRESULT COMCALL computeLastPageNumber(IRequestContext* context, int32_t* page) noexcept override;
    HRESULT COMCALL getGroupTreeContent(IGroupTreeRequest* request, VARIANT* content) noexcept override;
    HRESULT COMCALL getPageContent(IPageRequestContext* request, VARIANT* content) noexcept override;
    HRESULT COMCALL exportDocument(IExportOptions* options, IRequestContext* context,
                                   VARIANT* document) noexcept override;
    HRESULT COMCALL getReportPartsContent(IReportPartRequestContext* request, VARIANT* content) noexcept override;
    HRESULT COMCALL drillDownReportPart(IPartDrillDownRequest* request, ITotallerNodeID** group) noexcept override;
    HRESULT COMCALL resolveRequestContext(IRequestContext* context, IRequestContext** resolved) noexcept override;
    HRESULT COMCALL answerBookmarkNavigation(IReportPartNavigationRequestContext* request,
                                             IBookmarkTarget** target) noexcept override;
    HRESULT COMCALL getDefaultReportPartIDs(IReportPartIDs** ids) noexcept override;
    HRESULT COMCALL getDefaultReportPartIDsInContext(IReportPartRequestContext* context,
                                                     IReportPartIDs** ids) noexcept override;

    HRESULT COMCALL linksTo(BSTR reportUri, VARIANT_BOOL* linked) noexcept override;

private:
    ReportView viewOf(IPageRequestContext* request) const;

    // The subreports that a prompt is about; an empty name stands for the main report.
    std::vector<String> promptedReports(IPromptingRequestInfo* request) const;

    OpenReport report_;
};

}  // namespace orvelline::engine
