#include "engine/source/ReportSource.h"

#include <algorithm>

#include "engine/export/Export.h"
#include "engine/report/DataContext.h"
#include "engine/report/PageContent.h"
#include "engine/report/PartsLayout.h"
#include "engine/report/ReportError.h"
#include "engine/source/Logons.h"
#include "engine/source/Parameters.h"
#include "support/Boundary.h"
#include "support/ComCall.h"
#include "support/Items.h"

namespace orvelline::engine {
namespace {

class BookmarkTarget final : public ComObject<IBookmarkTarget> {
public:
    BookmarkTarget(const Group& group, ReportView::Place place)
        : group_(group.level() > 0 ? MakeTotallerNodeID(group) : nullptr), place_(place) {}

    HRESULT COMCALL getPageNumber(int32_t* page) noexcept override { return Answer(page, place_.page); }
    HRESULT COMCALL getSectionNumber(int32_t* section) noexcept override { return Answer(section, place_.section); }
    HRESULT COMCALL getViewContext(ITotallerNodeID** group) noexcept override { return Answer(group, group_); }

private:
    ComPtr<ITotallerNodeID> group_;
    ReportView::Place place_;
};

ComPtr<ITotallerNodeID> BarAt(const ReportView& view, int32_t page, int32_t x, int32_t y) {
    const std::optional<Group> group = view.groupAt(page, x, y);
    if (!group) {
        RaiseComposedError(kNotInReport, u"No bar of a chart lies at " + ToString(x) + u"-" + ToString(y) + u".");
    }
    return MakeTotallerNodeID(*group);
}

ReportView::Place PlaceOf(const DataContext& context, StringView object) {
    const ReportView view(context.group);
    if (context.record) return view.placeOfRecord(*context.record);
    if (const auto place = view.placeOfObject(object)) return *place;
    // The filter may have left no record to show the object in.
    if (context.group.recordCount() == 0 || view.definition().findField(object)) return {1, -1};
    RaiseNoSuchObject(view.definition().name, object);
}

PartsRequest ReadPartsRequest(IReportPartRequestContext* context) {
    PartsRequest request;
    if (const auto ids = Get(context, &IReportPartRequestContext::getReportPartIDs)) {
        for (const auto& id : Items(*ids)) {
            if (id) request.names.push_back(Get(id, &IReportPartID::getName).str());
        }
        request.dataContext = Get(ids, &IReportPartIDs::getDataContext).str();
    }
    if (const auto paging = Get(context, &IReportPartRequestContext::getPaging)) {
        request.bookmark = Get(paging, &IReportPartPaging::getBookmark).str();
        request.forward = Get(paging, &IReportPartPaging::getForward);
        request.pageNumber = Get(paging, &IReportPartPaging::getPageNumber);
        request.rowsPerPage = Get(paging, &IReportPartPaging::getRecordsPerPage);
    }
    return request;
}

}  // namespace

ReportView ReportSource::viewOf(IPageRequestContext* request) const {
    return report_.view(Get(request, &IPageRequestContext::getRequestContext).get());
}

std::vector<String> ReportSource::promptedReports(IPromptingRequestInfo* request) const {
    std::vector<String> names(1);
    if (!Get(request, &IPromptingRequestInfo::getSubreportFlag)) return names;
    const std::shared_ptr<const Definition> main = report_.definition();
    const Bstr named = Get(request, &IPromptingRequestInfo::getSubreportName);
    if (!named.empty()) return {main->subreport(named).name};
    for (const SubreportDefinition& subreport : main->subreports) names.push_back(subreport.name);
    return names;
}

HRESULT COMCALL ReportSource::getPromptParameterFields(IPromptingRequestInfo* request,
                                                       IParameterFields** fields) noexcept {
    return Answer(fields, [&] {
        auto prompts = Create(coclass::ParameterFields);
        for (const String& name : promptedReports(request)) {
            AddParameterPrompts(*prompts, *report_.definition(name), name);
        }
        return prompts;
    });
}

HRESULT COMCALL ReportSource::getPromptConnectionInfos(IPromptingRequestInfo* request,
                                                       IConnectionInfos** logons) noexcept {
    return Answer(logons, [&] {
        auto prompts = Create(coclass::ConnectionInfos);
        for (const String& name : promptedReports(request)) AddLogonPrompts(*prompts, *report_.definition(name), name);
        return prompts;
    });
}

HRESULT COMCALL ReportSource::refresh() noexcept {
    return Boundary([&] { report_.refresh(); });
}

HRESULT COMCALL ReportSource::getChartDrillDownTarget(IChartDrillDownRequest* request,
                                                      ITotallerNodeID** group) noexcept {
    return Answer(group, [&] {
        const ComPtr<IPageRequestContext> page = Get(request, &IChartDrillDownRequest::getPageRequestContext);
        return BarAt(viewOf(page.get()), Get(page, &IPageRequestContext::getPageNumber),
                     Get(request, &IChartDrillDownRequest::getX), Get(request, &IChartDrillDownRequest::getY));
    });
}

HRESULT COMCALL ReportSource::findGroupPage(IGroupNavigationRequest* request, int32_t* page) noexcept {
    return Answer(page, [&] {
        const ReportView view = report_.view(Get(request, &IGroupNavigationRequest::getRequestContext).get());
        return view.pageOfGroup(PositionOf(Get(request, &IGroupNavigationRequest::getGroupPath).get()));
    });
}

HRESULT COMCALL ReportSource::findTextPage(ITextSearchRequest* request, int32_t* page) noexcept {
    return Answer(page, [&] {
        const ComPtr<IPageRequestContext> start = Get(request, &ITextSearchRequest::getPageRequestContext);
        const Bstr text = Get(request, &ITextSearchRequest::getText);
        return viewOf(start.get()).findText(text, Get(start, &IPageRequestContext::getPageNumber)).value_or(0);
    });
}

HRESULT COMCALL ReportSource::computeLastPageNumber(IRequestContext* context, int32_t* page) noexcept {
    return Answer(page, [&] { return report_.view(context).pageCount(); });
}

HRESULT COMCALL ReportSource::getGroupTreeContent(IGroupTreeRequest* request, VARIANT* content) noexcept {
    return Answer(content, [&] {
        return MakeGroupTreeInstance(report_.root(Get(request, &IGroupTreeRequest::getRequestContext).get()));
    });
}

HRESULT COMCALL ReportSource::getPageContent(IPageRequestContext* request, VARIANT* content) noexcept {
    return Answer(content, [&] {
        return MakePageInstance(viewOf(request).page(Get(request, &IPageRequestContext::getPageNumber)));
    });
}

HRESULT COMCALL ReportSource::exportDocument(IExportOptions* options, IRequestContext* context,
                                             VARIANT* document) noexcept {
    return Answer(document, [&] {
        const ReportLocale& locale = LocaleOfFile(report_.locale(), Get(options, &IExportOptions::getFormatType));
        const OpenReport report = report_.inLocale(locale);
        return SafeArray::OfBytes(Export(report.view(context), locale, options));
    });
}

HRESULT COMCALL ReportSource::getReportPartsContent(IReportPartRequestContext* request, VARIANT* content) noexcept {
    return Answer(content, [&] {
        const Group root = report_.root(Get(request, &IReportPartRequestContext::getReportStateInfo).get());
        return MakePageInstance(LayOutParts(root, ReadPartsRequest(request)));
    });
}

HRESULT COMCALL ReportSource::drillDownReportPart(IPartDrillDownRequest* request, ITotallerNodeID** group) noexcept {
    return Answer(group, [&] {
        const Group root = report_.root(Get(request, &IPartDrillDownRequest::getReportStateInfo).get());
        const Bstr context =
            Get(Get(request, &IPartDrillDownRequest::getReportPartIDs), &IReportPartIDs::getDataContext);
        return BarAt(ReportView(ResolveDataContext(root, context).group), 1, Get(request, &IPartDrillDownRequest::getX),
                     Get(request, &IPartDrillDownRequest::getY));
    });
}

HRESULT COMCALL ReportSource::resolveRequestContext(IRequestContext*, IRequestContext** resolved) noexcept {
    return Answer(resolved, [&] {
        const auto state = Create(coclass::ReportStateInfo);
        Call(state, &IReportStateInfo::putSelectionFormula, report_.definition()->filter);
        auto context = Create(coclass::RequestContext);
        Call(context, &IRequestContext::putReportStateInfo, state);
        return context;
    });
}

HRESULT COMCALL ReportSource::answerBookmarkNavigation(IReportPartNavigationRequestContext* request,
                                                       IBookmarkTarget** target) noexcept {
    return Answer(target, [&] {
        const Group root = report_.root(Get(request, &IReportPartNavigationRequestContext::getReportStateInfo).get());
        const ComPtr<IReportPartID> id = Get(request, &IReportPartNavigationRequestContext::getReportPartID);
        const DataContext context = ResolveDataContext(root, Get(id, &IReportPartID::getDataContext));
        const Bstr names = Get(id, &IReportPartID::getName);
        return Make<BookmarkTarget>(context.group,
                                    PlaceOf(context, names.view().substr(0, names.view().find(u';', 1))));
    });
}

HRESULT COMCALL ReportSource::getDefaultReportPartIDs(IReportPartIDs** ids) noexcept {
    return Answer(ids, [&]() -> ComPtr<IReportPartIDs> {
        const DefaultParts parts = report_.definition()->defaultParts;
        if (parts.objects.empty()) return nullptr;
        auto list = Create(coclass::ReportPartIDs);
        for (const String& name : parts.objects) {
            const auto id = Create(coclass::ReportPartID);
            Call(id, &IReportPartID::putName, name);
            Call(id, &IReportPartID::putDataContext, parts.context);
            Call(list, &IReportPartIDs::Add, id);
        }
        return list;
    });
}

HRESULT COMCALL ReportSource::getDefaultReportPartIDsInContext(IReportPartRequestContext*,
                                                               IReportPartIDs** ids) noexcept {
    return getDefaultReportPartIDs(ids);
}

HRESULT COMCALL ReportSource::linksTo(BSTR reportUri, VARIANT_BOOL* linked) noexcept {
    return Answer(linked, [&] {
        const std::shared_ptr<const Definition> definition = report_.definition();
        const StringView name = BstrView(reportUri);
        return !name.empty() && std::any_of(definition->links.begin(), definition->links.end(),
                                            [&](const LinkDefinition& link) { return link.target.report == name; });
    });
}

}  // namespace orvelline::engine
