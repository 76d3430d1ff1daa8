/*
 * Offers one renderer under two class ids, with the look as a template argument, so that both
 * write through WriteToolbar and differ only in that look and in the script and style they hand to
 * the frame.
 */
#include "engine/render/RenderClasses.h"
#include "engine/render/Renderer.h"
#include "engine/render/ToolbarWriter.h"
#include "support/ComCall.h"

namespace orvelline::engine {
namespace {

template <ToolbarLook look>
class ToolbarRenderer final : public Renderer<IToolbarRenderer> {
public:
    // The toolbar stands outside the page area, so it stays put by itself when that area scrolls.
    HRESULT COMCALL putScrollsWithPage(VARIANT_BOOL) noexcept override { return S_OK; }

private:
    void write(IUnknown* item, Rendering& out) override {
        const ComPtr<IToolbar> toolbar = Query<IToolbar>(item);
        const bool isFramed = look == ToolbarLook::Inset;
        // Without a toolbar not even the frame is written.
        if (toolbar) {
            out.frame(isFramed ? u"" : ToolbarScript(), isFramed ? u"" : ToolbarStyle(),
                      [&] { WriteToolbar(out, *toolbar, look); });
        }
    }
};

}  // namespace

std::vector<ClassEntry> ToolbarRendererClasses() {
    return {
        Serve<ToolbarRenderer<ToolbarLook::Band>>(coclass::ToolbarRenderer),
        Serve<ToolbarRenderer<ToolbarLook::Inset>>(coclass::InteractiveToolbarRenderer),
    };
}

}  // namespace orvelline::engine
