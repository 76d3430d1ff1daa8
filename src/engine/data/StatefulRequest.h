// The base of requests that carry the report's state: its logons, parameters and formulas.
#pragma once

#include "contracts/RequestContext.h"
#include "engine/data/DataObject.h"

namespace orvelline::engine {

template <class I>
class StatefulRequest : public PlainData<I> {
public:
    explicit StatefulRequest(const ClassEntry& entry) : PlainData<I>(entry) {}

    HRESULT COMCALL getReportStateInfo(IReportStateInfo** state) noexcept override { return Answer(state, state_); }
    HRESULT COMCALL putReportStateInfo(IReportStateInfo* state) noexcept override { return Store(state_, state); }

protected:
    // For the class's list of members.
    Member stateMember() { return {u"ReportStateInfo", state_}; }

private:
    ComPtr<IReportStateInfo> state_;
};

}  // namespace orvelline::engine
