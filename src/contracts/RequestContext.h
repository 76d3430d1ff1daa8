// What travels with a question to a report source: the user's choices, the view and the page.
// These objects hold what is put into them by reference; a text or object that was never put reads as null.
#pragma once

#include "contracts/ConnectionInfo.h"
#include "contracts/GroupPath.h"
#include "contracts/ParameterField.h"

namespace orvelline {

/// What the user or the page script has chosen for the report.
struct IReportStateInfo : Interface<"8DA6F689-2A3D-43E4-8990-96CE868A81CF"_guid> {
    /// Of several logons for one connection, the last counts.
    virtual HRESULT COMCALL getLogOnInfo(IConnectionInfos** logons) noexcept = 0;
    virtual HRESULT COMCALL putLogOnInfo(IConnectionInfos* logons) noexcept = 0;
    /// Unless it is empty, it takes the place of the report's own filter.
    virtual HRESULT COMCALL getSelectionFormula(BSTR* formula) noexcept = 0;
    virtual HRESULT COMCALL putSelectionFormula(BSTR formula) noexcept = 0;
    virtual HRESULT COMCALL getParameterFields(IParameterFields** fields) noexcept = 0;
    virtual HRESULT COMCALL putParameterFields(IParameterFields* fields) noexcept = 0;
    /// Narrows what the selection formula leaves.
    virtual HRESULT COMCALL getViewTimeSelectionFormula(BSTR* formula) noexcept = 0;
    virtual HRESULT COMCALL putViewTimeSelectionFormula(BSTR formula) noexcept = 0;
};

/// The subreport that is viewed, and where it stands in the main report.
struct ISubreportRequestContext : Interface<"5DD790A1-F3D8-4416-B14D-BC7A147E6BFA"_guid> {
    virtual HRESULT COMCALL getSubreportName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putSubreportName(BSTR name) noexcept = 0;
    /// The page of the main report that holds the subreport.
    virtual HRESULT COMCALL getPageNumber(int32_t* page) noexcept = 0;
    virtual HRESULT COMCALL putPageNumber(int32_t page) noexcept = 0;
    virtual HRESULT COMCALL getXPosition(int32_t* x) noexcept = 0;
    virtual HRESULT COMCALL putXPosition(int32_t x) noexcept = 0;
    virtual HRESULT COMCALL getYPosition(int32_t* y) noexcept = 0;
    virtual HRESULT COMCALL putYPosition(int32_t y) noexcept = 0;
    /// The main report's view from which the subreport was entered; null for the whole report.
    virtual HRESULT COMCALL getContainingGroup(ITotallerNodeID** group) noexcept = 0;
    virtual HRESULT COMCALL putContainingGroup(ITotallerNodeID* group) noexcept = 0;
};

/// A view of a report.
struct IRequestContext : Interface<"537DA0EF-4C93-4FA9-8E9A-E9EC5DF40B2B"_guid> {
    /// Null in the main report.
    virtual HRESULT COMCALL getSubreportContext(ISubreportRequestContext** subreport) noexcept = 0;
    virtual HRESULT COMCALL putSubreportContext(ISubreportRequestContext* subreport) noexcept = 0;
    /// The group that was drilled into; null for the whole report or subreport.
    virtual HRESULT COMCALL getViewContext(ITotallerNodeID** group) noexcept = 0;
    virtual HRESULT COMCALL putViewContext(ITotallerNodeID* group) noexcept = 0;
    virtual HRESULT COMCALL getReportStateInfo(IReportStateInfo** state) noexcept = 0;
    virtual HRESULT COMCALL putReportStateInfo(IReportStateInfo* state) noexcept = 0;
};

/// A page of a view.
struct IPageRequestContext : Interface<"D0898F05-8908-11D4-9C4A-00A0C9A41661"_guid> {
    /// Null stands for the whole report without any state.
    virtual HRESULT COMCALL getRequestContext(IRequestContext** context) noexcept = 0;
    virtual HRESULT COMCALL putRequestContext(IRequestContext* context) noexcept = 0;
    /// Counts from 1.
    virtual HRESULT COMCALL getPageNumber(int32_t* page) noexcept = 0;
    virtual HRESULT COMCALL putPageNumber(int32_t page) noexcept = 0;
    /// The view of a deep copy can be changed without touching the original's.
    virtual HRESULT COMCALL Clone(VARIANT_BOOL deep, IPageRequestContext** copy) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IReportStateInfo> ReportStateInfo{"E91F4330-BA38-455E-8962-097F94639CB4"_guid,
                                                           u"ReportStateInfo"};
inline constexpr Coclass<ISubreportRequestContext> SubreportRequestContext{"7D190B92-7DF6-47D7-B78A-A5AA3BD03E7C"_guid,
                                                                           u"SubreportRequestContext"};
inline constexpr Coclass<IRequestContext> RequestContext{"0D0D6C02-EA48-455C-91F9-0841308B21BE"_guid,
                                                         u"RequestContext"};
inline constexpr Coclass<IPageRequestContext> PageRequestContext{"C701CCEB-7D34-49D3-A197-3255C24956CF"_guid,
                                                                 u"PageRequestContext"};
}  // namespace coclass

}  // namespace orvelline
