// The events that a renderer fires, through its connection point, while it writes.
#pragma once

#include "platform/Automation.h"
#include "platform/Com.h"

namespace orvelline {

/// A dispatch interface. Every event is fired before `render` returns, and a sink's failure is ignored.
struct IRenderEvents : Interface<"2AB36282-04B0-440A-BF8E-6D3A01114F1B"_guid, IDispatch> {};

/// The dispatch ids of IRenderEvents, with the arguments in their declared order. `writer` is an IHtmlTextWriter in a
/// VT_DISPATCH. A starred argument is the renderer's own variable, passed by reference, which it reads afterwards.
/// The ids 0x6B and 0x6E to 0x73 are taken too; no control listens to them.
enum class RenderEvent : DISPID {
    BeforeRender = 0x65,  ///< writer, VARIANT_BOOL* needRenderHtmlTag, BSTR* addAtBeginning
    AfterRender = 0x66,   ///< writer, BSTR* addAtEnd
    /// writer, BSTR script, VARIANT_BOOL* handled, BSTR* newScript. The text is a whole element. A sink that sets
    /// `handled` takes over writing it; otherwise a new text is written in its place. At most once in a render.
    RenderScript = 0x67,
    RenderStyle = 0x68,           ///< writer, BSTR style, VARIANT_BOOL* handled, BSTR* newStyle; like RenderScript
    BeforeRenderContent = 0x69,   ///< writer, VARIANT_BOOL* needRenderBodyTag, BSTR* addBeforeContent
    AfterRenderContent = 0x6A,    ///< writer, BSTR* addAfterContent
    BeforeRenderObject = 0x6C,    ///< an IRenderObjectContext in a VT_DISPATCH
    AfterRenderObject = 0x6D,     ///< an IRenderObjectContext in a VT_DISPATCH
    BeforeRenderViewItem = 0x74,  ///< BSTR type, IUnknown* item
    AfterRenderViewItem = 0x75,   ///< BSTR type, IUnknown* item
};

/// The types of view item. The agents announce these themselves, around their call of a renderer.
namespace view_item {
inline constexpr char16_t kPage[] = u"Page";
inline constexpr char16_t kGroupTree[] = u"GroupTree";
inline constexpr char16_t kReportParts[] = u"ReportParts";
}  // namespace view_item

/// The report object that is about to be written, or has just been.
struct IRenderObjectContext : Interface<"94A5B588-0635-4370-8BBF-3334E826FE6C"_guid, IDispatch> {
    virtual HRESULT COMCALL getObjectName(BSTR* name) noexcept = 0;
    virtual HRESULT COMCALL getText(BSTR* text) noexcept = 0;
    /// Markup that the renderer writes before the object, or after it.
    virtual HRESULT COMCALL getAddedText(BSTR* markup) noexcept = 0;
    virtual HRESULT COMCALL putAddedText(BSTR markup) noexcept = 0;
};

}  // namespace orvelline
