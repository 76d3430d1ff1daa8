/*
 * Writes the credits as a small HTML panel: the product's name, a hint, a line of acknowledgement
 * and a link back to the report. The property setters only store a position and size, which the
 * markup then uses as inline style, so they must be called before rendering to have an effect.
 */
#include "engine/render/DialogTexts.h"
#include "engine/render/RenderClasses.h"
#include "engine/render/Renderer.h"
#include "engine/render/WebFiles.h"
#include "engine/report/PageModel.h"
#include "support/ResourceStrings.h"

namespace orvelline::engine {
namespace {

class CreditsRenderer final : public Renderer<ICreditsRenderer> {
public:
    HRESULT COMCALL putTop(int32_t top) noexcept override { return Store(place_.y, top); }
    HRESULT COMCALL putLeft(int32_t left) noexcept override { return Store(place_.x, left); }
    HRESULT COMCALL putWidth(int32_t width) noexcept override { return Store(place_.width, width); }
    HRESULT COMCALL putHeight(int32_t height) noexcept override { return Store(place_.height, height); }

private:
    void write(IUnknown*, Rendering& out) override {
        // One locale picks both the dialog texts and the resource strings.
        const LCID locale = out.settings.locale;
        const auto& words = DialogTexts::For(locale).credits;
        Markup& html = out.html;
        WriteStyleSheetLink(html, kDefaultStyleSheet);
        html << u"<div style=\"position:relative;top:" << place_.y << u"px;left:" << place_.x << u"px";
        // A width or height of zero or less is left out, and the browser then sizes the panel
        // itself. The height is a minimum, so longer translations make the panel grow: with 200
        // given and 260 needed, it becomes 260.
        if (place_.width > 0) html << u";width:" << place_.width << u"px";
        if (place_.height > 0) html << u";min-height:" << place_.height << u"px";
        html << u"\"><div class=\"srpanel\">\n<h1>" << Escaped(LoadResString(locale, StringId::ProductName))
             << u"</h1>\n<p class=\"srhint\">" << Escaped(words.about) << u"</p>\n<p>"
             << Escaped(LoadResString(locale, StringId::PoweredBy)) << u"</p>\n<p>";
        // The credits last for one request, so an event that asks for nothing brings the report back.
        out.writeLink(EventArgument(u"credits", u"close"), words.back);
        html << u"</p>\n</div></div>\n";
    }

    Box place_;
};

}  // namespace

std::vector<ClassEntry> CreditsClasses() { return {Serve<CreditsRenderer>(coclass::CreditsRenderer)}; }

}  // namespace orvelline::engine
