// The object that answers every question about a report, and the factory that makes it.
#pragma once

#include "contracts/ExportOptions.h"
#include "contracts/ReportErrors.h"
#include "contracts/ReportParts.h"
#include "contracts/ReportRequests.h"
#include "contracts/RequestContext.h"

namespace orvelline {

/// A question about data fails with kLogonRequired or kParameterRequired while the state that comes with it lacks a
/// logon or a value; the two prompting requests and refresh need neither. A null IRequestContext stands for the whole
/// report without any state.
struct IReportSource : Interface<"98CDE168-C1BF-4179-BE4C-F2CFA7CB8398"_guid, IDispatch> {
    /// New fields without current values, which the caller may fill.
    virtual HRESULT COMCALL getPromptParameterFields(IPromptingRequestInfo* request,
                                                     IParameterFields** fields) noexcept = 0;
    /// New logons with null passwords, which the caller may fill.
    virtual HRESULT COMCALL getPromptConnectionInfos(IPromptingRequestInfo* request,
                                                     IConnectionInfos** logons) noexcept = 0;
    /// Reads the data again.
    virtual HRESULT COMCALL refresh() noexcept = 0;
    /// The group under the click. Fails when the click hits nothing.
    virtual HRESULT COMCALL getChartDrillDownTarget(IChartDrillDownRequest* request,
                                                    ITotallerNodeID** group) noexcept = 0;
    /// The page of the view on which the group starts.
    virtual HRESULT COMCALL findGroupPage(IGroupNavigationRequest* request, int32_t* page) noexcept = 0;
    /// The next page that holds the text in any case, wrapping round at the end; 0 when none does.
    virtual HRESULT COMCALL findTextPage(ITextSearchRequest* request, int32_t* page) noexcept = 0;
    virtual HRESULT COMCALL computeLastPageNumber(IRequestContext* context, int32_t* page) noexcept = 0;
    /// What IGroupTreeBuilder makes a tree from, or VT_EMPTY. It is the tree of the whole report or subreport, whatever
    /// group the view shows.
    virtual HRESULT COMCALL getGroupTreeContent(IGroupTreeRequest* request, VARIANT* content) noexcept = 0;
    /// What IPageObjectBuilder makes a page from, or VT_EMPTY. A page number outside the view gives the nearest page.
    virtual HRESULT COMCALL getPageContent(IPageRequestContext* request, VARIANT* content) noexcept = 0;
    /// The view as a file, in an array of bytes.
    virtual HRESULT COMCALL exportDocument(IExportOptions* options, IRequestContext* context,
                                           VARIANT* document) noexcept = 0;
    /// What IPageObjectBuilder makes a page from, or VT_EMPTY. The page may hold objects that were not asked for.
    virtual HRESULT COMCALL getReportPartsContent(IReportPartRequestContext* request, VARIANT* content) noexcept = 0;
    /// The group under the click. Fails, or gives null, when the click hits nothing.
    virtual HRESULT COMCALL drillDownReportPart(IPartDrillDownRequest* request, ITotallerNodeID** group) noexcept = 0;
    /// A new context whose state holds the report's own selection formula.
    virtual HRESULT COMCALL resolveRequestContext(IRequestContext* context, IRequestContext** resolved) noexcept = 0;
    virtual HRESULT COMCALL answerBookmarkNavigation(IReportPartNavigationRequestContext* request,
                                                     IBookmarkTarget** target) noexcept = 0;
    /// The parts to show when the page script names none; may be null.
    virtual HRESULT COMCALL getDefaultReportPartIDs(IReportPartIDs** ids) noexcept = 0;
    /// The same, for a source that cannot tell without the logons and parameters. Asked when the first form fails.
    virtual HRESULT COMCALL getDefaultReportPartIDsInContext(IReportPartRequestContext* context,
                                                             IReportPartIDs** ids) noexcept = 0;
};

/// Optional on a source: a text of its own that the view state carries from one request to the next.
struct IAdvancedSourceState : Interface<"CACBDB62-0B88-4EF4-98FC-773965C3CCEA"_guid> {
    virtual HRESULT COMCALL putAdvancedState(BSTR state) noexcept = 0;
    virtual HRESULT COMCALL getAdvancedState(BSTR* state) noexcept = 0;
};

/// Optional on a source. A report name that a request posts is followed only when the current report links to it.
struct IReportLinks : Interface<"6E3FF688-25E7-499A-BB24-0C4168D913D9"_guid> {
    virtual HRESULT COMCALL linksTo(BSTR reportUri, VARIANT_BOOL* linked) noexcept = 0;
};

/// Answered by pages and group trees. Null and 0 switch their debug information off.
struct IDebugSettings : Interface<"46B7C263-1E90-4F60-8FC1-279F5E2A69D1"_guid> {
    virtual HRESULT COMCALL getDebugObject(IUnknown** object) noexcept = 0;
    virtual HRESULT COMCALL setDebugObject(IUnknown* object) noexcept = 0;
    virtual HRESULT COMCALL getDebugFlag(int32_t* flag) noexcept = 0;
    virtual HRESULT COMCALL setDebugFlag(int32_t flag) noexcept = 0;
};

struct IReportSourceFactory : Interface<"194C6D67-8823-471C-B6C7-BB4FA10EF351"_guid> {
    /// `report` is what the page gave as its ReportSource; an empty one gives S_OK and no source. The identifier is the
    /// saved advanced state, or null. The locale is a language tag in a VT_BSTR.
    virtual HRESULT COMCALL createReportSource(VARIANT report, VARIANT enterpriseLogon, BSTR identifier, VARIANT locale,
                                               IReportSource** source) noexcept = 0;
    /// A text from which getSourceSpec makes `report` again; empty when there is none.
    virtual HRESULT COMCALL getSourceUri(VARIANT report, BSTR* uri) noexcept = 0;
    virtual HRESULT COMCALL getSourceSpec(BSTR uri, VARIANT* report) noexcept = 0;
};

/// The factory of a control whose page script names no other.
inline constexpr char16_t kDefaultFactoryProgId[] = u"SorvaneReports.ReportClientDocumentFactory";

namespace coclass {
inline constexpr Coclass<IReportSourceFactory> ReportClientDocumentFactory{"D87B1B4D-1FBE-43EA-88F2-74B5B0308E36"_guid,
                                                                           u"ReportClientDocumentFactory"};
}  // namespace coclass

}  // namespace orvelline
