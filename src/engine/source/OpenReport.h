// A report of the report folder, in a reader's language. It is the one road from a request to the report's data, and so
// the place where logons and parameters are checked.
#pragma once

#include "contracts/RequestContext.h"
#include "engine/report/ReportFolder.h"
#include "engine/report/ReportView.h"
#include "platform/ComPtr.h"

namespace orvelline::engine {

class OpenReport {
public:
    // Raises unless the name is that of a sound report file in the folder of the setting ReportDirectory.
    OpenReport(StringView name, StringView localeName);

    // From now on, `records` goes by the logons, parameters and formulas last given to this object or to a copy.
    void rememberAdmissions();
    OpenReport inLocale(StringView localeName) const;
    OpenReport inLocale(const ReportLocale& locale) const;

    const ReportLocale& locale() const { return *locale_; }

    // As the file is now. An empty name stands for the main report.
    std::shared_ptr<const Definition> definition(StringView subreport = {}) const;

    // The state and the context may be null.
    Group root(IReportStateInfo* state, StringView subreport = {}) const;
    Group root(IRequestContext* context) const;
    ReportView view(IRequestContext* context) const;

    // The main report, narrowed by the formula, for a caller that has no state to show.
    Group records(StringView formula = {}) const;

    void refresh() const;

private:
    class Admissions;

    ReportFolder folder_;
    String name_;
    const ReportLocale* locale_;
    std::shared_ptr<Admissions> admissions_;
};

// A null path is the empty one.
Position PositionOf(IGroupPath* path);
ComPtr<IGroupPath> MakeGroupPath(const Position& position);
ComPtr<ITotallerNodeID> MakeTotallerNodeID(const Group& group);

}  // namespace orvelline::engine
