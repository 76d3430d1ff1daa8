// The arguments of a report source's questions about prompts, charts, groups and text.
#pragma once

#include "contracts/GroupPath.h"
#include "contracts/RequestContext.h"

namespace orvelline {

struct IPromptingRequestInfo : Interface<"CE0117BA-064B-46FF-A950-ED08D01F1013"_guid> {
    /// Asks for all that the report needs. The agents always set it.
    virtual HRESULT COMCALL getRequestFlag(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL putRequestFlag(VARIANT_BOOL value) noexcept = 0;
    /// Whether subreports count: the one that is named or, without a name, all of them beside the main report.
    virtual HRESULT COMCALL getSubreportFlag(VARIANT_BOOL* value) noexcept = 0;
    virtual HRESULT COMCALL putSubreportFlag(VARIANT_BOOL value) noexcept = 0;
    virtual HRESULT COMCALL getSubreportName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putSubreportName(BSTR name) noexcept = 0;
};

/// A click on the chart of a page, at the coordinates that the chart's link carried.
struct IChartDrillDownRequest : Interface<"D0898F14-8908-11D4-9C4A-00A0C9A41661"_guid> {
    virtual HRESULT COMCALL getPageRequestContext(IPageRequestContext** page) noexcept = 0;
    virtual HRESULT COMCALL putPageRequestContext(IPageRequestContext* page) noexcept = 0;
    virtual HRESULT COMCALL getX(int32_t* x) noexcept = 0;
    virtual HRESULT COMCALL putX(int32_t x) noexcept = 0;
    virtual HRESULT COMCALL getY(int32_t* y) noexcept = 0;
    virtual HRESULT COMCALL putY(int32_t y) noexcept = 0;
};

struct IGroupNavigationRequest : Interface<"D0898F1A-8908-11D4-9C4A-00A0C9A41661"_guid> {
    /// From the top of the report, whatever group the view shows.
    virtual HRESULT COMCALL getGroupPath(IGroupPath** path) noexcept = 0;
    virtual HRESULT COMCALL putGroupPath(IGroupPath* path) noexcept = 0;
    virtual HRESULT COMCALL getRequestContext(IRequestContext** context) noexcept = 0;
    virtual HRESULT COMCALL putRequestContext(IRequestContext* context) noexcept = 0;
};

struct ITextSearchRequest : Interface<"D0898F17-8908-11D4-9C4A-00A0C9A41661"_guid> {
    virtual HRESULT COMCALL getText(BSTR* text) noexcept = 0;
    virtual HRESULT COMCALL putText(BSTR text) noexcept = 0;
    /// The page on which the search starts, which may lie beyond the last.
    virtual HRESULT COMCALL getPageRequestContext(IPageRequestContext** page) noexcept = 0;
    virtual HRESULT COMCALL putPageRequestContext(IPageRequestContext* page) noexcept = 0;
};

struct IGroupTreeRequest : Interface<"D0898EFF-8908-11D4-9C4A-00A0C9A41661"_guid> {
    virtual HRESULT COMCALL getRequestContext(IRequestContext** context) noexcept = 0;
    virtual HRESULT COMCALL putRequestContext(IRequestContext* context) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IPromptingRequestInfo> PromptingRequestInfo{"1995F32B-A139-4A5A-9903-5B6EEE71CFF7"_guid,
                                                                     u"PromptingRequestInfo"};
inline constexpr Coclass<IChartDrillDownRequest> ChartDrillDownRequest{"6A046314-BE39-4F14-AC44-2F5692C6CFC3"_guid,
                                                                       u"ChartDrillDownRequest"};
inline constexpr Coclass<IGroupNavigationRequest> GroupNavigationRequest{"E344F9CD-C6BC-4104-8189-3490A4404C40"_guid,
                                                                         u"GroupNavigationRequest"};
inline constexpr Coclass<ITextSearchRequest> TextSearchRequest{"C624CFE2-598C-4BB5-8224-FFE326310623"_guid,
                                                               u"TextSearchRequest"};
inline constexpr Coclass<IGroupTreeRequest> GroupTreeRequest{"F67D2A7B-7EAA-4809-9E02-708507A45796"_guid,
                                                             u"GroupTreeRequest"};
}  // namespace coclass

}  // namespace orvelline
