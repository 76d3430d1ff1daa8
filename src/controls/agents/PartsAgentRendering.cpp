// Has the loaded report parts written by the renderer that suits the device.
#include "contracts/RenderEvents.h"
#include "controls/agents/ReportPartsAgent.h"
#include "support/ComCall.h"

namespace orvelline {
namespace {

// Chooses a renderer for the device, sets it up and has it write the loaded page of parts.
// createRenderer creates the renderer and uses InMode to give it its output mode, and
// renderReportParts then applies the context, the control's settings and the agent's own settings
// before it starts the rendering. Options that not every renderer offers are set through a
// separate interface, and only if the renderer has it.
ComPtr<IReportRenderer> InMode(ComPtr<IReportRenderer> renderer, OutputMode mode) {
    Call(renderer, &IReportRenderer::putOutputMode, mode);
    return renderer;
}

}  // namespace

ComPtr<IReportRenderer> ReportPartsAgent::createRenderer(IRenderDevice& device) const {
    const OutputMode html = HtmlMode(TryGet(device, &IRenderDevice::get_IsUplevel).value_or(false));
    // This test comes first, so a kept layout wins over the device tests below it. A device that
    // is not HTML falls through to them even when the layout should be kept.
    if (settings_.preserveLayout && Get(device, &IRenderDevice::get_IsHTML)) {
        const auto renderer = Create(coclass::PageRenderer);
        Call(renderer, &IPageRenderer::putIsPartsView, true);
        return InMode(renderer, html);
    }
    if (Get(device, &IRenderDevice::get_IsWML)) return InMode(Create(coclass::MobilePartsRenderer), OutputMode::Wml);
    if (Get(device, &IRenderDevice::get_IsCHTML)) {
        return InMode(Create(coclass::MobilePartsRenderer), OutputMode::CompactHtml);
    }
    if (Get(device, &IRenderDevice::get_IsSmartTag)) {
        return InMode(Create(coclass::SmartTagPartsRenderer), OutputMode::SmartTag);
    }
    // Reached by devices that none of the tests above claimed, which includes plain HTML without a
    // kept layout.
    return InMode(Create(coclass::PartsRenderer), html);
}

void ReportPartsAgent::renderReportParts(const RenderContext& context, const PartsRenderSettings& settings,
                                         PageHtmlParts& parts) const {
    context.check();
    if (!page_) return;

    const auto renderer = createRenderer(*context.device);
    context.applyTo(*renderer);
    Call(renderer, &IReportRenderer::putImageDirectory, settings.imageDirectory);
    Call(renderer, &IReportRenderer::putImageHandlerUrl, settings.imageHandlerUrl);
    Call(renderer, &IReportRenderer::putControlName, settings.controlName);
    Call(renderer, &IReportRenderer::putEnableDrillDown, settings_.enableDrillDown);
    // The setting is a percentage and the renderer takes a factor, so 150 becomes 1.5.
    Call(renderer, &IReportRenderer::putZoom, settings_.zoomFactor * 0.01);
    if (!getHyperlinkTarget().empty()) Call(renderer, &IReportRenderer::putHyperlinkTarget, getHyperlinkTarget());

    const auto options = TryQuery<IPartsRendererOptions>(renderer);
    if (options && !Get(context.device, &IRenderDevice::get_IsSmartTag)) {
        const bool hasLinks = settings.hasPageNavigationLinks;
        // Both conditions must hold: the control wants links and there is a page in that
        // direction. On the first page the link back is put as false and not left unset.
        Call(options, &IPartsRendererOptions::putHasPreviousPageLink, hasLinks && !isFirstPage());
        Call(options, &IPartsRendererOptions::putHasNextPageLink, hasLinks && !isLastPage_);
    }
    if (options && !settings_.preserveLayout) {
        TryCall(options, &IPartsRendererOptions::putHasBorder, settings_.hasBorder);
        TryCall(options, &IPartsRendererOptions::putIsDisplayTitle, settings_.isDisplayTitle);
    }
    // A sink may reset the agent while the page is being written.
    const ComPtr<IPageInstance> page = page_;
    RenderViewItem(*renderer, view_item::kReportParts, page.get(), context, ScriptAndStyle::Capture, parts);
}

}  // namespace orvelline
