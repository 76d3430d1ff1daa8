// The components that write pages, group trees, report parts and dialogs. They fire the events of RenderEvents.h.
#pragma once

#include "contracts/RenderDevice.h"
#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

enum class OutputMode : int32_t {
    Html32 = 1,
    DynamicHtml = 2,
    CompactHtml = 3,
    Wml = 4,
    SmartTag = 5,
};

/// The settings that renderers share; each ignores those that mean nothing to it. All are optional, a null text is an
/// empty one, and every text is raw: escaping is the renderer's duty.
struct IReportRenderer : Interface<"83032487-5335-4323-8204-A81A32BCAC8B"_guid> {
    virtual HRESULT COMCALL putOutputMode(OutputMode mode) noexcept = 0;
    /// An event link is the prefix, an argument and the suffix.
    virtual HRESULT COMCALL putEventLinkPrefix(BSTR prefix) noexcept = 0;
    virtual HRESULT COMCALL putEventLinkSuffix(BSTR suffix) noexcept = 0;
    /// The address of the fixed images of a tree or a toolbar, ending in "/".
    virtual HRESULT COMCALL putImageFolder(BSTR url) noexcept = 0;
    /// One more CSS class for the outermost element. The controls pass an empty text.
    virtual HRESULT COMCALL putStyleClass(BSTR name) noexcept = 0;
    /// Where a chart's temporary image is written; it need not end in a separator.
    virtual HRESULT COMCALL putImageDirectory(BSTR directory) noexcept = 0;
    /// The address that serves a temporary image once its file name is appended.
    virtual HRESULT COMCALL putImageHandlerUrl(BSTR url) noexcept = 0;
    virtual HRESULT COMCALL putEnableDrillDown(VARIANT_BOOL enabled) noexcept = 0;
    /// 1.0 is full size.
    virtual HRESULT COMCALL putZoom(double factor) noexcept = 0;
    virtual HRESULT COMCALL putHyperlinkTarget(BSTR target) noexcept = 0;
    /// The item is the page, tree, toolbar or grid content that the renderer is for; null for a dialog and the credits.
    /// A null tree gives no markup.
    virtual HRESULT COMCALL render(IUnknown* item, BSTR* markup) noexcept = 0;
    virtual HRESULT COMCALL putLCID(LCID locale) noexcept = 0;
    virtual HRESULT COMCALL putDevice(IRenderDevice* device) noexcept = 0;
    virtual HRESULT COMCALL putControlName(BSTR name) noexcept = 0;
    /// True in a new renderer. False saves the two events of each object when no sink wants them.
    virtual HRESULT COMCALL putHasObjectEvents(VARIANT_BOOL hasEvents) noexcept = 0;
};

/// Shared by the renderers of the pages that stand in one document.
struct IMultiPageRenderContext : Interface<"ECAB2F56-2A2A-49A1-92FE-188498D7CBB5"_guid> {
    /// Counts one more page and gives its index, from 0. Only the first needs the script and the style.
    virtual HRESULT COMCALL beginPage(int32_t* index) noexcept = 0;
};

struct IPageRenderer : Interface<"570792B8-3462-42DF-BF92-E904C6F4648B"_guid, IReportRenderer> {
    virtual HRESULT COMCALL putMultiPageContext(IMultiPageRenderContext* context) noexcept = 0;
    virtual HRESULT COMCALL putIsSeparatePages(VARIANT_BOOL separate) noexcept = 0;
    /// When false, the text of a single-line field is written as markup.
    virtual HRESULT COMCALL putEncodeHtmlForSingleLineFieldObjects(VARIANT_BOOL encode) noexcept = 0;
    /// Gives the element of every object an id.
    virtual HRESULT COMCALL putShowAllPageIds(VARIANT_BOOL show) noexcept = 0;
    /// Where the page starts in the page area, in pixels.
    virtual HRESULT COMCALL putLeftOffset(int32_t pixels) noexcept = 0;
    virtual HRESULT COMCALL putTopOffset(int32_t pixels) noexcept = 0;
    /// The text of the path of the group in view.
    virtual HRESULT COMCALL putViewGroupPath(BSTR path) noexcept = 0;
    /// The page stands in a parts viewer, so its links must be those that a parts viewer understands.
    virtual HRESULT COMCALL putIsPartsView(VARIANT_BOOL isPartsView) noexcept = 0;
    /// After `render`: the zoomed height of the page in pixels, by which the next page's top offset grows.
    virtual HRESULT COMCALL getPageHeight(int32_t* pixels) noexcept = 0;
    /// After `render`: the zoomed height of what was drawn. The sum over all pages places the bottom toolbar.
    virtual HRESULT COMCALL getContentHeight(int32_t* pixels) noexcept = 0;
};

struct IGroupTreeRenderer : Interface<"9A2BD4F9-3186-4B6F-92E6-3614B81104DC"_guid, IReportRenderer> {
    virtual HRESULT COMCALL putIsSeparatePages(VARIANT_BOOL separate) noexcept = 0;
    /// The text of the path along which the tree is open.
    virtual HRESULT COMCALL putDisplayGroupPath(BSTR path) noexcept = 0;
    /// Opens every branch, whatever the display path. The controls pass false.
    virtual HRESULT COMCALL putExpandAll(VARIANT_BOOL expand) noexcept = 0;
    /// The most levels to show. The controls pass 0, which shows all.
    virtual HRESULT COMCALL putMaxLevels(int32_t levels) noexcept = 0;
};

/// Asked of the renderers of report parts, but not answered by the page renderer.
struct IPartsRendererOptions : Interface<"697B4EA2-86CB-430F-AB52-687F939BC6C1"_guid> {
    virtual HRESULT COMCALL putHasBorder(VARIANT_BOOL hasBorder) noexcept = 0;
    virtual HRESULT COMCALL putIsDisplayTitle(VARIANT_BOOL display) noexcept = 0;
    virtual HRESULT COMCALL putHasPreviousPageLink(VARIANT_BOOL hasLink) noexcept = 0;
    virtual HRESULT COMCALL putHasNextPageLink(VARIANT_BOOL hasLink) noexcept = 0;
};

/// The renderer of compact HTML and WML. It needs the device, and nothing beyond the shared settings.
struct IMobilePartsRenderer : Interface<"88D2E816-CF2F-4842-8B74-2CAABC00E761"_guid, IReportRenderer> {};

/// Writes the export or print dialog as a whole page. It is given the link prefix, but no suffix and no device.
struct IExportDialogRenderer : Interface<"21EE22FB-0581-469B-9976-BA832B155C73"_guid, IReportRenderer> {
    /// The page to which the dialog posts its "srexport" command.
    virtual HRESULT COMCALL putURI(BSTR uri) noexcept = 0;
    virtual HRESULT COMCALL putIsPrintMode(VARIANT_BOOL print) noexcept = 0;
    /// Whether the opener's view state stands in the control's own form.
    virtual HRESULT COMCALL putIsOwnForm(VARIANT_BOOL isOwnForm) noexcept = 0;
};

/// Writes the credits of the interactive viewer. Lengths are pixels.
struct ICreditsRenderer : Interface<"CB09B017-11F4-4BBE-B2DC-295FE81FC5D0"_guid, IReportRenderer> {
    virtual HRESULT COMCALL putTop(int32_t top) noexcept = 0;
    virtual HRESULT COMCALL putLeft(int32_t left) noexcept = 0;
    virtual HRESULT COMCALL putWidth(int32_t width) noexcept = 0;
    virtual HRESULT COMCALL putHeight(int32_t height) noexcept = 0;
};

namespace coclass {
inline constexpr Coclass<IMultiPageRenderContext> MultiPageRenderContext{"056D3671-B524-4170-9517-F2AF8B2C2FA3"_guid,
                                                                         u"MultiPageRenderContext"};
inline constexpr Coclass<IPageRenderer> PageRenderer{"BCEB41F1-BA87-4936-833A-A9035A00D8DF"_guid, u"PageRenderer"};
inline constexpr Coclass<IGroupTreeRenderer> GroupTreeRenderer{"EBA1D217-89DD-4F8F-89EE-FABA98ADD867"_guid,
                                                               u"GroupTreeRenderer"};
inline constexpr Coclass<IReportRenderer> PartsRenderer{"FCD307E4-913F-4FFC-A346-907D52087CF9"_guid, u"PartsRenderer"};
inline constexpr Coclass<IMobilePartsRenderer> MobilePartsRenderer{"357C7C40-1C87-4499-B886-8EA5DC39872E"_guid,
                                                                   u"MobilePartsRenderer"};
inline constexpr Coclass<IReportRenderer> SmartTagPartsRenderer{"25B4BACA-F083-4BD8-8399-015791330841"_guid,
                                                                u"SmartTagPartsRenderer"};
inline constexpr Coclass<IExportDialogRenderer> ExportDialogRenderer{"721AAE0E-986B-4ECB-83CA-081EFF85FE02"_guid,
                                                                     u"ExportDialogRenderer"};
inline constexpr Coclass<ICreditsRenderer> CreditsRenderer{"3A56DDEA-384E-4F5E-A33D-2A7111AF1B14"_guid,
                                                           u"CreditsRenderer"};
}  // namespace coclass

}  // namespace orvelline
