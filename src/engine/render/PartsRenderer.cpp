/*
 * Connects the COM classes for report parts to `WriteParts`. The setters gather options that the
 * base's shared settings do not cover, and `render` in the base leads to `write`, which reads the
 * page from the item and writes it with both. Put the options before rendering; they stay in force
 * for later renders of the same object.
 */
#include "engine/render/PartsWriter.h"
#include "engine/render/RenderClasses.h"
#include "engine/render/Renderer.h"
#include "engine/report/PageContent.h"

namespace orvelline::engine {
namespace {

// One class serves browsers, phones and smart tags: the output mode tells them apart.
class PartsRenderer final : public Implements<Renderer<IMobilePartsRenderer>, IPartsRendererOptions> {
public:
    HRESULT COMCALL putHasBorder(VARIANT_BOOL on) noexcept override { return Store(options_.hasBorder, on); }
    HRESULT COMCALL putIsDisplayTitle(VARIANT_BOOL on) noexcept override { return Store(options_.showsTitle, on); }
    HRESULT COMCALL putHasPreviousPageLink(VARIANT_BOOL on) noexcept override {
        return Store(options_.hasPreviousLink, on);
    }
    HRESULT COMCALL putHasNextPageLink(VARIANT_BOOL on) noexcept override { return Store(options_.hasNextLink, on); }

private:
    void write(IUnknown* item, Rendering& out) override { WriteParts(out, ReadPage(item), options_); }

    // All four are off until a caller sets them.
    PartsOptions options_;
};

}  // namespace

std::vector<ClassEntry> PartsRendererClasses() {
    return {
        Serve<PartsRenderer>(coclass::PartsRenderer),
        Serve<PartsRenderer>(coclass::MobilePartsRenderer),
        Serve<PartsRenderer>(coclass::SmartTagPartsRenderer),
    };
}

}  // namespace orvelline::engine
