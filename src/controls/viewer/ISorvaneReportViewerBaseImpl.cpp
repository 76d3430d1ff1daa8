/*
 * Answers what the viewers ask about the browser and gathers what their agents need for a render.
 * The questions about the browser go through device(), which raises when there is no device, so
 * none of them falls back to a guess. The hyperlink target is not stored here but passed to and
 * from the agent that the derived viewer supplies.
 */
#include "controls/viewer/ISorvaneReportViewerBaseImpl.h"

#include "support/Boundary.h"
#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/WebFiles.h"

namespace orvelline {

ISorvaneReportViewerBaseImpl::ISorvaneReportViewerBaseImpl() { enableLogonPrompt_ = enableParameterPrompt_ = true; }

// The relay keeps a reference to the control's events, which exist by now because a base class is
// constructed before the members.
ISorvaneReportViewerBaseImpl::ISorvaneReportViewerBaseImpl(const GUID& eventInterface)
    : ISorvaneReportServerControlImpl(eventInterface), relay_(std::in_place, *events()) {
    enableLogonPrompt_ = enableParameterPrompt_ = true;
}

HRESULT ISorvaneReportViewerBaseImpl::getHyperlinkTarget(BSTR* target) noexcept {
    return Answer(target, [&] { return getReportAgent().getHyperlinkTarget(); });
}

HRESULT ISorvaneReportViewerBaseImpl::putHyperlinkTarget(BSTR target) noexcept {
    return Boundary(lcid_, [&] { getReportAgent().setHyperlinkTarget(BstrView(target)); });
}

IRenderDevice& ISorvaneReportViewerBaseImpl::device() const {
    if (!findDevice()) RaiseComposedError(E_FAIL, u"No Device");
    return *findDevice();
}

BrowserClass ISorvaneReportViewerBaseImpl::browserClass() const {
    return Get(device(), &IRenderDevice::get_BrowserClass);
}

bool ISorvaneReportViewerBaseImpl::isSmallDevice() const {
    // Differs from isPhone by IsMobile alone: a handheld that is neither WML nor compact HTML is
    // small but no phone.
    return Get(device(), &IRenderDevice::get_IsWML) || Get(device(), &IRenderDevice::get_IsMobile) ||
           Get(device(), &IRenderDevice::get_IsCHTML);
}

bool ISorvaneReportViewerBaseImpl::isPhone() const {
    return Get(device(), &IRenderDevice::get_IsWML) || Get(device(), &IRenderDevice::get_IsCHTML);
}

RenderContext ISorvaneReportViewerBaseImpl::renderContext() {
    // The sink is null for a viewer without a relay, and also while the relay has none to give.
    return {getDeviceAdaptor(), &device(), relay_ ? relay_->sink() : nullptr, lcid_};
}

ToolbarBuilder ISorvaneReportViewerBaseImpl::newToolbarBuilder() const {
    return ToolbarBuilder(browserClass() != BrowserClass::Other);
}

String ISorvaneReportViewerBaseImpl::styleSheetLink() const { return StyleSheetLink(styleSheetFileName_) + u"\r\n"; }

}  // namespace orvelline
