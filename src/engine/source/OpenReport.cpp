#include "engine/source/OpenReport.h"

#include "engine/report/ReportError.h"
#include "engine/source/Logons.h"
#include "engine/source/Parameters.h"
#include "support/ComCall.h"
#include "support/Settings.h"

namespace orvelline::engine {
namespace {

String ReportDirectory() {
    String directory = ReadViewerRegistryString(u"ReportDirectory").value_or(String());
    if (directory.empty()) RaiseComposedError(kBadReportFile, u"The setting \"ReportDirectory\" is missing.");
    return directory;
}

// Of an object that is not there, every property is null.
template <class I, class Raw>
Owned<Raw> GetOrNull(I* object, HRESULT (COMCALL I::*getter)(Raw*) noexcept) {
    return object ? Get(object, getter) : Owned<Raw>();
}

}  // namespace

OpenReport::OpenReport(StringView name, StringView localeName)
    : folder_(ReportDirectory()), name_(name), locale_(&ReportLocale::Named(localeName)) {
    definition();
}

std::shared_ptr<const Definition> OpenReport::definition(StringView subreport) const {
    std::shared_ptr<const Definition> main = folder_.definition(name_);
    return subreport.empty() ? main : folder_.definition(main->subreport(subreport).report);
}

Group OpenReport::root(IReportStateInfo* state, StringView subreport) const {
    const ComPtr<IConnectionInfos> logons = GetOrNull(state, &IReportStateInfo::getLogOnInfo);
    // A request can name a subreport without ever having seen the report that holds it.
    if (!subreport.empty()) CheckLogons(logons.get(), *definition(), {});
    std::shared_ptr<const Definition> shown = definition(subreport);
    CheckLogons(logons.get(), *shown, subreport);

    Criteria criteria;
    criteria.arguments =
        ReadArguments(GetOrNull(state, &IReportStateInfo::getParameterFields).get(), *shown, subreport);
    if (subreport.empty()) {
        criteria.selectionFormula = GetOrNull(state, &IReportStateInfo::getSelectionFormula).view();
        criteria.viewTimeFormula = GetOrNull(state, &IReportStateInfo::getViewTimeSelectionFormula).view();
    }
    return folder_.run(std::move(shown), criteria, *locale_, !subreport.empty());
}

Group OpenReport::root(IRequestContext* context) const {
    const ComPtr<ISubreportRequestContext> subreport = GetOrNull(context, &IRequestContext::getSubreportContext);
    return root(GetOrNull(context, &IRequestContext::getReportStateInfo).get(),
                GetOrNull(subreport.get(), &ISubreportRequestContext::getSubreportName));
}

ReportView OpenReport::view(IRequestContext* context) const {
    const ComPtr<ITotallerNodeID> group = GetOrNull(context, &IRequestContext::getViewContext);
    return ReportView(root(context).at(PositionOf(GetOrNull(group.get(), &ITotallerNodeID::getGroupPath).get())));
}

void OpenReport::refresh() const {
    folder_.forget(name_);
    const std::shared_ptr<const Definition> main = definition();
    for (const SubreportDefinition& subreport : main->subreports) folder_.forget(subreport.report);
}

Position PositionOf(IGroupPath* path) {
    Position position;
    for (int32_t i = 0, count = path ? Get(path, &IGroupPath::get_Count) : 0; i < count; ++i) {
        position.push_back(Get(path, &IGroupPath::get_Item, i).toLong());
    }
    return position;
}

ComPtr<IGroupPath> MakeGroupPath(const Position& position) {
    auto path = Create(coclass::GroupPath);
    Call(path, &IGroupPath::putText, PositionText(position));
    return path;
}

ComPtr<ITotallerNodeID> MakeTotallerNodeID(const Group& group) {
    const GroupIdentity identity = group.identity();
    auto node = Create(coclass::TotallerNodeID);
    Call(node, &ITotallerNodeID::putGroupPath, MakeGroupPath(identity.path));
    Call(node, &ITotallerNodeID::putGroupName, identity.name);
    Call(node, &ITotallerNodeID::putGroupNamePath, identity.namePath);
    return node;
}

}  // namespace orvelline::engine
