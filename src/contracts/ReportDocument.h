// An open report, as a page script hands it to the search wizard or the grid viewer.
//
// It has no logons, parameters or selection formulas of its own: it reads rows with those of the latest question about
// data that its source was asked on the same thread (computeLastPageNumber is the cheapest). So a control asks the
// source first, in every request. Where the report needs what the source has not accepted, a request for rows or for a
// record's place fails as the source does, with kLogonRequired or kParameterRequired.
#pragma once

#include "contracts/DataDefinition.h"
#include "contracts/GroupPath.h"
#include "contracts/ReportSource.h"
#include "contracts/Rowset.h"

namespace orvelline {

/// The row limit that sets none.
inline constexpr int32_t kAllRows = -1;

/// Searches the records.
struct IDataController : Interface<"553E4A8C-827A-41FE-B48D-31515DA1147A"_guid> {
    /// The records below the group that the filter selects: at most `limit` of them, from number `first` on.
    virtual HRESULT COMCALL search(IGroupPath* group, IRowsetMetaData* columns, IFilter* filter, int32_t limit,
                                   int32_t first, IRowset** rows) noexcept = 0;
};

struct IDataSource : Interface<"2EA9DBCE-76A7-4881-A71E-44F2BE07A359"_guid> {
    /// With a group, the records below it. With null, one row for each group of the deepest level among the columns, or
    /// one for each record when a column belongs to no group. Rows before number `first` are left out.
    virtual HRESULT COMCALL getRowset(IGroupPath* group, IRowsetMetaData* columns, int32_t first,
                                      IRowset** rows) noexcept = 0;
    virtual HRESULT COMCALL getDataDefinition(IDataDefinition** definition) noexcept = 0;
};

/// Where a viewer shows a record.
struct ILocatedRecord : Interface<"8BF9F374-1466-4C4E-951B-2C197598C96E"_guid> {
    /// The page within the drill-down view of the record's group.
    virtual HRESULT COMCALL getPageNumber(int32_t* page) noexcept = 0;
    /// The index of the record's section on that page.
    virtual HRESULT COMCALL getSectionNumber(int32_t* section) noexcept = 0;
    virtual HRESULT COMCALL getGroupPath(IGroupPath** path) noexcept = 0;
};

struct IRecordLocator : Interface<"D2C79E72-B052-4206-9821-C893CA315656"_guid> {
    /// Looks below `scope` for the record with that number in the report that is searched; null when there is none.
    /// `group` and `formula` are those of the search that found it, and may be empty.
    virtual HRESULT COMCALL locateRecord(IGroupPath* scope, int32_t record, IGroupPath* group, BSTR formula,
                                         ILocatedRecord** located) noexcept = 0;
};

struct IReportDocument : Interface<"369D6214-71F0-11D3-9DA5-00902741EE80"_guid, IDispatch> {
    /// Takes a name as the factory does. The other members, but for the locale, fail until a report is open.
    virtual HRESULT COMCALL Open(BSTR name) noexcept = 0;
    /// The same object until another report is opened.
    virtual HRESULT COMCALL getReportSource(IReportSource** source) noexcept = 0;
    virtual HRESULT COMCALL getTitle(BSTR* title) noexcept = 0;
    /// The locale in which to ask for a field's name, and to look one up.
    virtual HRESULT COMCALL getLocale(LCID* locale) noexcept = 0;
    virtual HRESULT COMCALL getDataDefinition(IDataDefinition** definition) noexcept = 0;
    virtual HRESULT COMCALL getDataSource(IDataSource** source) noexcept = 0;
    virtual HRESULT COMCALL getDataController(IDataController** controller) noexcept = 0;
    virtual HRESULT COMCALL getRecordLocator(IRecordLocator** locator) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IReportDocument> ReportDocument{"88CB013E-3B1E-4EF8-9651-D89942F89548"_guid,
                                                         u"ReportDocument"};
}  // namespace coclass

}  // namespace orvelline
