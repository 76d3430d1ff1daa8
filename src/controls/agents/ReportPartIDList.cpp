#include "controls/agents/ReportPartIDList.h"

#include "support/Items.h"

namespace orvelline {

std::vector<ReportPart> ReadReportPartIDs(IReportPartIDs& ids) {
    std::vector<ReportPart> parts;
    for (const auto& id : Items(ids)) {
        if (id) {
            parts.push_back({Get(id, &IReportPartID::getName).str(), Get(id, &IReportPartID::getDataContext).str()});
        }
    }
    return parts;
}

ComPtr<IReportPartIDs> MakeReportPartIDs(const std::vector<ReportPart>& parts) {
    auto ids = Create(coclass::ReportPartIDs);
    for (const ReportPart& part : parts) {
        const auto id = Create(coclass::ReportPartID);
        Call(id, &IReportPartID::putName, part.name);
        Call(id, &IReportPartID::putDataContext, part.dataContext);
        Call(ids, &IReportPartIDs::Add, id);
    }
    return ids;
}

}  // namespace orvelline
