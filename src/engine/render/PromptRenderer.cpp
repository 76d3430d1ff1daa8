/*
 * Turns a collection into a prompt's markup. `render` starts fresh markup and hands it to the
 * derived class's `write`, which calls `openPanel`, adds its fields and ends with `closePanel`.
 * The setters store what those two need, so they must be called before `render`.
 */
#include "engine/render/PromptRenderer.h"

#include "engine/render/WebFiles.h"
#include "support/Boundary.h"

namespace orvelline::engine {

HRESULT COMCALL PromptRenderer::render(IUnknown* collection, BSTR* markup) noexcept {
    return Answer(markup, [&] {
        // Raised inside `Answer`, because `render` itself is noexcept.
        if (!collection) Raise(E_POINTER);
        Markup html;
        write(html, collection);
        return Bstr(html.text());
    });
}

HRESULT COMCALL PromptRenderer::put_EventLinkPrefix(BSTR prefix) noexcept { return Store(link_.prefix, prefix); }
HRESULT COMCALL PromptRenderer::put_Name(BSTR name) noexcept { return Store(controlName_, name); }
HRESULT COMCALL PromptRenderer::put_LCID(LCID locale) noexcept { return Store(locale_, locale); }
HRESULT COMCALL PromptRenderer::put_StyleSheetFileName(BSTR name) noexcept { return Store(styleSheet_, name); }
HRESULT COMCALL PromptRenderer::put_EventLinkSuffix(BSTR suffix) noexcept { return Store(link_.suffix, suffix); }
HRESULT COMCALL PromptRenderer::put_PostBackArgument(const char16_t* argument) noexcept {
    return Store(argument_, ViewOf(argument));
}

// Leaves its div open for `closePanel` to end. The key handler finds the submit button by the
// class `srprimary`, which `closePanel` writes.
void PromptRenderer::openPanel(Markup& html, StringView title, StringView hint) const {
    WriteStyleSheetLink(html, styleSheet_.empty() ? kDefaultStyleSheet : styleSheet_);
    // Left alone, Enter would submit the form with no event in it.
    html << u"<div class=\"srpanel\" onkeypress=\"if (event.keyCode == 13 &amp;&amp; event.target.tagName != 'BUTTON') "
            u"{ this.querySelector('.srprimary').click(); return false }\">\n"
         << u"<h1>" << Escaped(title) << u"</h1>\n<p class=\"srhint\">" << Escaped(hint) << u"</p>\n";
}

void PromptRenderer::closePanel(Markup& html, StringView submit, StringView condition) const {
    html << u"<div class=\"sractions\"><button type=\"button\" class=\"srprimary\" onclick=\"";
    // The condition runs just before the handler in the same attribute, as in `if
    // (srComposeAnswers(this))`; without one the event is posted at once.
    if (!condition.empty()) html << u"if (" << Escaped(condition) << u") ";
    html << Escaped(link_.handler(EventArgument::Verbatim(argument_))) << u"\">" << Escaped(submit)
         << u"</button></div>\n</div>\n";
}

}  // namespace orvelline::engine
