// Report parts: single report objects, named and shown without the page around them.
#pragma once

#include "contracts/Collection.h"
#include "contracts/GroupPath.h"
#include "contracts/RequestContext.h"

namespace orvelline {

struct IReportPartID : ICopyable<"74E860DA-CF25-4B9C-AD73-231203974D03"_guid, IReportPartID> {
    /// The report object's name, in any case.
    virtual HRESULT COMCALL getName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putName(BSTR name) noexcept = 0;
    /// The data that the object shows, by positions ("0-3-*") or by names ("/USA/*"); empty for the whole report.
    virtual HRESULT COMCALL getDataContext(BSTR* context) noexcept = 0;
    virtual HRESULT COMCALL putDataContext(BSTR context) noexcept = 0;
};

struct IReportPartIDs : ICollection<"2D5FDED6-FE2A-437E-B25D-ED497D4C81D2"_guid, IReportPartIDs, IReportPartID*> {
    /// The list has no data context of its own: the put sets that of every id, and the get reads the first id's.
    virtual HRESULT COMCALL getDataContext(BSTR* context) noexcept = 0;
    virtual HRESULT COMCALL putDataContext(BSTR context) noexcept = 0;
};

/// Which records of the parts are asked for.
struct IReportPartPaging : Interface<"81B9BBF7-876D-49E9-987D-36136EF92367"_guid> {
    /// The record after or before which reading starts ("3-0-17", "/USA/CA/20"). If empty, the page number decides.
    virtual HRESULT COMCALL getBookmark(BSTR* bookmark) noexcept = 0;
    virtual HRESULT COMCALL putBookmark(BSTR bookmark) noexcept = 0;
    virtual HRESULT COMCALL getForward(VARIANT_BOOL* forward) noexcept = 0;
    virtual HRESULT COMCALL putForward(VARIANT_BOOL forward) noexcept = 0;
    /// Counts from 1.
    virtual HRESULT COMCALL getPageNumber(int32_t* page) noexcept = 0;
    virtual HRESULT COMCALL putPageNumber(int32_t page) noexcept = 0;
    virtual HRESULT COMCALL getRecordsPerPage(int32_t* count) noexcept = 0;
    virtual HRESULT COMCALL putRecordsPerPage(int32_t count) noexcept = 0;
};

struct IReportPartRequestContext : Interface<"16D7D65A-02E5-4A63-8683-B50835090247"_guid> {
    virtual HRESULT COMCALL getReportPartIDs(IReportPartIDs** ids) noexcept = 0;
    virtual HRESULT COMCALL putReportPartIDs(IReportPartIDs* ids) noexcept = 0;
    virtual HRESULT COMCALL getPaging(IReportPartPaging** paging) noexcept = 0;
    virtual HRESULT COMCALL putPaging(IReportPartPaging* paging) noexcept = 0;
    virtual HRESULT COMCALL getReportStateInfo(IReportStateInfo** state) noexcept = 0;
    virtual HRESULT COMCALL putReportStateInfo(IReportStateInfo* state) noexcept = 0;
    /// A deep copy has a paging request of its own.
    virtual HRESULT COMCALL Clone(VARIANT_BOOL deep, IReportPartRequestContext** copy) noexcept = 0;
};

/// A click on a part that is a chart.
struct IPartDrillDownRequest : Interface<"CB85AD94-5BAE-49E3-A6ED-98BC5EB56731"_guid> {
    virtual HRESULT COMCALL getX(int32_t* x) noexcept = 0;
    virtual HRESULT COMCALL putX(int32_t x) noexcept = 0;
    virtual HRESULT COMCALL getY(int32_t* y) noexcept = 0;
    virtual HRESULT COMCALL putY(int32_t y) noexcept = 0;
    /// One id: the chart, in its data context.
    virtual HRESULT COMCALL getReportPartIDs(IReportPartIDs** ids) noexcept = 0;
    virtual HRESULT COMCALL putReportPartIDs(IReportPartIDs* ids) noexcept = 0;
    virtual HRESULT COMCALL getReportStateInfo(IReportStateInfo** state) noexcept = 0;
    virtual HRESULT COMCALL putReportStateInfo(IReportStateInfo* state) noexcept = 0;
};

/// A bookmark that the user followed.
struct IReportPartNavigationRequestContext : Interface<"6A6560D3-938B-47E7-881F-B9751CD2941C"_guid> {
    /// Held by reference, so it may be filled after the put. Its name may be several, joined by ";": the first counts.
    virtual HRESULT COMCALL getReportPartID(IReportPartID** id) noexcept = 0;
    virtual HRESULT COMCALL putReportPartID(IReportPartID* id) noexcept = 0;
    virtual HRESULT COMCALL getReportStateInfo(IReportStateInfo** state) noexcept = 0;
    virtual HRESULT COMCALL putReportStateInfo(IReportStateInfo* state) noexcept = 0;
};

/// Where a bookmark leads.
struct IBookmarkTarget : Interface<"442E234D-2219-4704-B818-EE80EC1D45E5"_guid> {
    /// The page within the view of the target's group.
    virtual HRESULT COMCALL getPageNumber(int32_t* page) noexcept = 0;
    /// The index of the section on that page; -1 when the object is to be looked for in all of them.
    virtual HRESULT COMCALL getSectionNumber(int32_t* section) noexcept = 0;
    /// The group to drill into; null for the whole report.
    virtual HRESULT COMCALL getViewContext(ITotallerNodeID** group) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IReportPartID> ReportPartID{"545C6A63-AAB7-4735-A703-5D4D3E4558FA"_guid, u"ReportPartID"};
inline constexpr Coclass<IReportPartIDs> ReportPartIDs{"BE688CB0-E821-4E27-9B45-B0244C7EA896"_guid, u"ReportPartIDs"};
inline constexpr Coclass<IReportPartPaging> ReportPartPaging{"DE995A50-E70C-40EF-9135-55B2500851E1"_guid,
                                                             u"ReportPartPaging"};
inline constexpr Coclass<IReportPartRequestContext> ReportPartRequestContext{
    "D75D9563-22E4-4865-A419-C041FE7BE46D"_guid, u"ReportPartRequestContext"};
inline constexpr Coclass<IPartDrillDownRequest> PartDrillDownRequest{"D27F968A-D462-46CC-9A30-3D8B79683B8F"_guid,
                                                                     u"PartDrillDownRequest"};
inline constexpr Coclass<IReportPartNavigationRequestContext> ReportPartNavigationRequestContext{
    "F3753199-DFAA-4853-84E3-8C798FA34D17"_guid, u"ReportPartNavigationRequestContext"};
}  // namespace coclass

}  // namespace orvelline
