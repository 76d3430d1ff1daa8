// A page of a report as the agents see it: they read its size, mark a target on it, or build a page from its objects.
// Only the engine's renderers know the rest.
#pragma once

#include "contracts/Collection.h"
#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

/// The engine has further kinds, which need no special treatment.
enum class ReportObjectKind : int32_t {
    Field = 1,
    Text = 2,
    Subreport = 5,
    Chart = 10,
    Picture = 11,
    Crosstab = 15,
    CubeGrid = 16,
};

/// Whether a device must be able to show images to show the object.
constexpr bool IsImage(ReportObjectKind kind) {
    return kind == ReportObjectKind::Chart || kind == ReportObjectKind::Picture;
}

constexpr bool IsCrosstab(ReportObjectKind kind) {
    return kind == ReportObjectKind::Crosstab || kind == ReportObjectKind::CubeGrid;
}

/// The frame of an object. The agents only pass one from object to object.
struct IRuntimeBorder : Interface<"59F0A351-A7FC-4712-9254-C19C43C1959E"_guid> {};

struct IReportObjectInstance : Interface<"68C05DC7-552B-43A4-A954-AA739CDB2A83"_guid> {
    virtual HRESULT COMCALL getKind(ReportObjectKind* kind) noexcept = 0;
    virtual HRESULT COMCALL getName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putName(BSTR name) noexcept = 0;
    /// May be null.
    virtual HRESULT COMCALL getBorder(IRuntimeBorder** border) noexcept = 0;
    virtual HRESULT COMCALL putBorder(IRuntimeBorder* border) noexcept = 0;
    /// Whether the object can be the target of a navigation or a search.
    virtual HRESULT COMCALL getMarkableFlag(VARIANT_BOOL* markable) noexcept = 0;
    /// What the object shows, as plain text.
    virtual HRESULT COMCALL getText(BSTR* text) noexcept = 0;
    /// A target is drawn highlighted.
    virtual HRESULT COMCALL putTargetFlag(VARIANT_BOOL isTarget) noexcept = 0;
};

/// A text that an agent adds to a page: a heading or a message.
struct ITextObjectInstance : Interface<"83E6BD6F-76E0-4964-8902-18C45BBF4DE2"_guid, IReportObjectInstance> {
    virtual HRESULT COMCALL putText(BSTR text) noexcept = 0;
};

struct IReportObjectInstances : IList<"F62D5420-A6F4-4513-A4D4-137A0BC0E2A6"_guid, IReportObjectInstance*> {};

/// The group path of a section, followed for a record by its index in the group.
struct ISectionPosition : Interface<"55A67B3D-44AE-4359-9F09-59FAC38A6454"_guid> {
    /// Fails when the position cannot be read.
    virtual HRESULT COMCALL checkPosition() noexcept = 0;
    /// A VT_ARRAY | VT_I4 of one dimension.
    virtual HRESULT COMCALL getPositionValues(VARIANT* values) noexcept = 0;
};

struct ISectionInstance : Interface<"B185D51C-8588-430A-964F-DB61FFB6505E"_guid> {
    /// Held by reference, so the list may be filled after the put; null in a new section.
    virtual HRESULT COMCALL getReportObjects(IReportObjectInstances** objects) noexcept = 0;
    virtual HRESULT COMCALL putReportObjects(IReportObjectInstances* objects) noexcept = 0;
    /// Null for a section that belongs to no group or record.
    virtual HRESULT COMCALL getPosition(ISectionPosition** position) noexcept = 0;
    virtual HRESULT COMCALL putTargetFlag(VARIANT_BOOL isTarget) noexcept = 0;
};

struct ISectionInstances : IList<"B8E83213-97DE-4A5A-9697-854DC45FAFFF"_guid, ISectionInstance*> {};

/// The group whose view a page belongs to.
struct IPageGroupInfo : Interface<"8DC3E28A-D8C7-4A48-9443-7AD787796C6C"_guid> {
    /// The path's text, in a VT_BSTR.
    virtual HRESULT COMCALL getGroupPath(VARIANT* path) noexcept = 0;
    virtual HRESULT COMCALL putGroupPath(VARIANT path) noexcept = 0;
    virtual HRESULT COMCALL getGroupName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putGroupName(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL getLevel(int32_t* level) noexcept = 0;
    virtual HRESULT COMCALL putLevel(int32_t level) noexcept = 0;
};

/// The subreport that a page belongs to.
struct IPageSubreportInfo : Interface<"6236DD50-909F-4499-B01D-3508EEF7ACF7"_guid> {
    virtual HRESULT COMCALL getContainingGroup(IPageGroupInfo** group) noexcept = 0;
    virtual HRESULT COMCALL putContainingGroup(IPageGroupInfo* group) noexcept = 0;
    virtual HRESULT COMCALL getSubreportName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL putSubreportName(BSTR name) noexcept = 0;
    virtual HRESULT COMCALL getPageNumber(int32_t* page) noexcept = 0;
    virtual HRESULT COMCALL putPageNumber(int32_t page) noexcept = 0;
};

inline constexpr int32_t kTwipsPerPixel = 15;

/// Every page also answers IDebugSettings.
struct IPageInstance : Interface<"47B309A4-12B1-48FA-A367-111F0EEA622E"_guid> {
    /// Held by reference, so the list may be filled after the put; null in a new page.
    virtual HRESULT COMCALL getSections(ISectionInstances** sections) noexcept = 0;
    virtual HRESULT COMCALL putSections(ISectionInstances* sections) noexcept = 0;
    /// The page that this is, which need not be the one that was asked for.
    virtual HRESULT COMCALL getPageNumber(int32_t* page) noexcept = 0;
    virtual HRESULT COMCALL putPageNumber(int32_t page) noexcept = 0;
    virtual HRESULT COMCALL getLastPageNumber(int32_t* page) noexcept = 0;
    /// For report parts: whether no record follows those on the page.
    virtual HRESULT COMCALL getIsLastPage(VARIANT_BOOL* isLast) noexcept = 0;
    /// In twips; 0 when unknown.
    virtual HRESULT COMCALL getWidth(int32_t* twips) noexcept = 0;
    virtual HRESULT COMCALL getHeight(int32_t* twips) noexcept = 0;
    virtual HRESULT COMCALL getHasGroupTree(VARIANT_BOOL* hasTree) noexcept = 0;
    virtual HRESULT COMCALL putTitle(BSTR title) noexcept = 0;
    /// Null for the whole report or subreport.
    virtual HRESULT COMCALL getViewContext(IPageGroupInfo** group) noexcept = 0;
    virtual HRESULT COMCALL putViewContext(IPageGroupInfo* group) noexcept = 0;
    /// Null for the main report.
    virtual HRESULT COMCALL getSubreportContext(IPageSubreportInfo** subreport) noexcept = 0;
    virtual HRESULT COMCALL putSubreportContext(IPageSubreportInfo* subreport) noexcept = 0;
};

struct IPageObjectBuilder : Interface<"4A9DC794-FE54-429F-A666-589A658620D5"_guid> {
    /// Takes a report source's answer. The page is the caller's own, to mark as it likes.
    virtual HRESULT COMCALL build(VARIANT content, IPageInstance** page) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IPageObjectBuilder> PageObjectBuilder{"7CA9FB71-A1C4-48D5-9139-AC028A272E66"_guid,
                                                               u"PageObjectBuilder"};
inline constexpr Coclass<IPageInstance> PageInstance{"0E5F2CFE-70B9-4BCB-8788-63939CF37723"_guid, u"PageInstance"};
inline constexpr Coclass<IPageGroupInfo> PageGroupInfo{"549E896A-6459-4B15-89D9-7EF32A1DFEF4"_guid, u"PageGroupInfo"};
inline constexpr Coclass<IPageSubreportInfo> PageSubreportInfo{"AE8FE8EA-7F6A-4DC4-9C5A-3F2D5B4FF116"_guid,
                                                               u"PageSubreportInfo"};
inline constexpr Coclass<ISectionInstances> SectionInstances{"275F2C11-AAA3-451C-9560-01A1D59E7161"_guid,
                                                             u"SectionInstances"};
inline constexpr Coclass<ISectionInstance> SectionInstance{"9CFA449A-BDA4-4692-B486-103306247E34"_guid,
                                                           u"SectionInstance"};
inline constexpr Coclass<IReportObjectInstances> ReportObjectInstances{"A48E5DA2-AEA2-47FA-B306-5B9D50504416"_guid,
                                                                       u"ReportObjectInstances"};
inline constexpr Coclass<ITextObjectInstance> TextObjectInstance{"80D08218-6FDB-42E1-ACB4-471C6E47B79E"_guid,
                                                                 u"TextObjectInstance"};
inline constexpr Coclass<IRuntimeBorder> RuntimeBorder{"FAC991F6-D708-48C3-992D-5A81D6CC9CCC"_guid, u"RuntimeBorder"};
}  // namespace coclass

}  // namespace orvelline
