// What the page, interactive, parts and grid viewers have in common. Each owns its agent and answers getReportAgent.
#pragma once

#include <optional>

#include "controls/agents/ViewItemRendering.h"
#include "controls/framework/ISorvaneReportServerControlImpl.h"
#include "controls/framework/ToolbarBuilder.h"
#include "controls/viewer/ReportEventRelay.h"
#include "support/ResourceStrings.h"

namespace orvelline {

class ISorvaneReportViewerBaseImpl : public ISorvaneReportServerControlImpl {
protected:
    // A viewer that fires no events.
    ISorvaneReportViewerBaseImpl();
    // The renderers' events are fired again through this interface.
    explicit ISorvaneReportViewerBaseImpl(const GUID& eventInterface);

    // The bodies of the HyperlinkTarget property, which the agent keeps.
    HRESULT getHyperlinkTarget(BSTR* target) noexcept;
    HRESULT putHyperlinkTarget(BSTR target) noexcept;

    // All three are E_FAIL outside a request.
    IRenderDevice& device() const;
    BrowserClass browserClass() const;
    // A phone of either kind, or a handheld: its adaptor is a mobile one, and its page has no form.
    bool isSmallDevice() const;
    // A device whose markup is WML or compact HTML, which the renderers write: no script and no style.
    bool isPhone() const;

    // In the language of the request.
    StringView text(StringId id) const { return LoadResString(lcid_, id); }
    // What the agents need for a render in this request.
    RenderContext renderContext();
    // A browser that we do not know gets no separators.
    ToolbarBuilder newToolbarBuilder() const;
    // The link element of StyleSheetFileName, as a line.
    String styleSheetLink() const;

private:
    std::optional<ReportEventRelay> relay_;
};

}  // namespace orvelline
