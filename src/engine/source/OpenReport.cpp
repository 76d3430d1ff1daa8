#include "engine/source/OpenReport.h"

#include <map>
#include <mutex>
#include <thread>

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

// What the report was last asked with. Each thread has its own, so that two requests which share a document cannot read
// with each other's logons, or without their own formulas.
class OpenReport::Admissions {
public:
    struct Admission {
        std::shared_ptr<const Definition> definition;  // that the logons were right for, and the arguments read for
        Criteria criteria;
    };

    void set(Admission admission) {
        const std::lock_guard lock(mutex_);
        byThread_[std::this_thread::get_id()] = std::move(admission);
    }

    Admission get() const {
        const std::lock_guard lock(mutex_);
        const auto found = byThread_.find(std::this_thread::get_id());
        return found == byThread_.end() ? Admission() : found->second;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::thread::id, Admission> byThread_;
};

OpenReport::OpenReport(StringView name, StringView localeName)
    : folder_(ReportDirectory()), name_(name), locale_(&ReportLocale::Named(localeName)) {
    definition();
}

void OpenReport::rememberAdmissions() { admissions_ = std::make_shared<Admissions>(); }

OpenReport OpenReport::inLocale(StringView localeName) const { return inLocale(ReportLocale::Named(localeName)); }

OpenReport OpenReport::inLocale(const ReportLocale& locale) const {
    OpenReport copy = *this;
    copy.locale_ = &locale;
    return copy;
}

std::shared_ptr<const Definition> OpenReport::definition(StringView subreport) const {
    std::shared_ptr<const Definition> main = folder_.definition(name_);
    return subreport.empty() ? main : folder_.definition(main->subreport(subreport).report);
}

Group OpenReport::root(IReportStateInfo* state, StringView subreport) const {
    Criteria criteria;
    criteria.selectionFormula = GetOrNull(state, &IReportStateInfo::getSelectionFormula).view();
    criteria.viewTimeFormula = GetOrNull(state, &IReportStateInfo::getViewTimeSelectionFormula).view();
    // A refusal must end the last admission, and still leave the formulas in force.
    if (admissions_) admissions_->set({nullptr, criteria});

    // The main report comes first, as a request can name a subreport without ever having seen the report that holds it.
    const ComPtr<IConnectionInfos> logons = GetOrNull(state, &IReportStateInfo::getLogOnInfo);
    const ComPtr<IParameterFields> parameters = GetOrNull(state, &IReportStateInfo::getParameterFields);
    std::shared_ptr<const Definition> shown = definition();
    CheckLogons(logons.get(), *shown, {});
    if (admissions_ || subreport.empty()) criteria.arguments = ReadArguments(parameters.get(), *shown, {});
    if (admissions_) admissions_->set({shown, criteria});

    if (!subreport.empty()) {
        shown = definition(subreport);
        CheckLogons(logons.get(), *shown, subreport);
        criteria = {};
        criteria.arguments = ReadArguments(parameters.get(), *shown, subreport);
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

Group OpenReport::records(StringView formula) const {
    std::shared_ptr<const Definition> main = definition();
    auto [admittedTo, criteria] = admissions_ ? admissions_->get() : Admissions::Admission();
    if (admittedTo != main) {
        CheckLogons(nullptr, *main, {});
        criteria.arguments = ReadArguments(nullptr, *main, {});
    }
    criteria.searchFormula = formula;
    return folder_.run(std::move(main), criteria, *locale_);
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
