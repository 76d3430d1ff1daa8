#include "engine/render/Rendering.h"

#include "contracts/HtmlTextWriter.h"
#include "support/Boundary.h"
#include "support/ComCall.h"

namespace orvelline::engine {
namespace {

class RenderObjectContext final : public ComObject<IRenderObjectContext> {
public:
    RenderObjectContext(StringView name, StringView text) : name_(name), text_(text) {}

    HRESULT COMCALL getObjectName(BSTR* name) noexcept override { return Answer(name, name_); }
    HRESULT COMCALL getText(BSTR* text) noexcept override { return Answer(text, text_); }
    HRESULT COMCALL getAddedText(BSTR* markup) noexcept override { return Answer(markup, addedText_); }
    HRESULT COMCALL putAddedText(BSTR markup) noexcept override { return Store(addedText_, markup); }

    const DispatchTable& dispatchTable() const override {
        using I = IRenderObjectContext;
        static const DispatchTable table{I::iid,
                                         {
                                             Property<&I::getObjectName>(u"ObjectName", 1),
                                             Property<&I::getText>(u"Text", 2),
                                             Property<&I::getAddedText, &I::putAddedText>(u"AddedText", 3),
                                         }};
        return table;
    }

    const String& addedText() const { return addedText_; }

private:
    String name_;
    String text_;
    String addedText_;
};

}  // namespace

Phone PhoneOf(const RenderSettings& settings) {
    if (settings.mode == OutputMode::Wml) return Phone::Wml;
    if (settings.mode == OutputMode::CompactHtml) return Phone::CompactHtml;
    if (!settings.device || settings.mode == OutputMode::SmartTag) return Phone::None;
    // A handheld that asks for HTML gets it, if without a form.
    if (Get(*settings.device, &IRenderDevice::get_IsWML)) return Phone::Wml;
    return Get(*settings.device, &IRenderDevice::get_IsCHTML) ? Phone::CompactHtml : Phone::None;
}

Rendering::Rendering(const RenderSettings& settings, const ConnectionPoint& events)
    : settings(settings), events_(events.hasSinks() ? &events : nullptr), phone_(PhoneOf(settings)) {
    if (phone_ == Phone::Wml) html.setDialect(Markup::Dialect::Wml);
}

String StyleElement(std::initializer_list<StringView> rules) {
    return u"<style>\n" + JoinText(rules, {}) + u"</style>\n";
}

void Rendering::openLink(const EventArgument& argument) {
    html << u"<a href=\"" << Escaped(settings.link.href(argument)) << u"\">";
}

void Rendering::writeLink(const EventArgument& argument, StringView text) {
    openLink(argument);
    html << Escaped(text) << u"</a>";
}

void Rendering::writeOuterClass(StringView own) {
    html << u" class=\"" << Escaped(own);
    if (!settings.styleClass.empty()) html << u" " << Escaped(settings.styleClass);
    html << u"\"";
}

void Rendering::begin(StringView script, StringView style) {
    hasHtmlTag_ = openScope(RenderEvent::BeforeRender, u"<html>");
    if (phone_ == Phone::None) {
        offer(RenderEvent::RenderScript, script);
        offer(RenderEvent::RenderStyle, style);
    }
    hasBodyTag_ = openScope(RenderEvent::BeforeRenderContent, u"<body>");
}

void Rendering::end() {
    closeScope(RenderEvent::AfterRenderContent, hasBodyTag_ ? u"</body>" : u"");
    closeScope(RenderEvent::AfterRender, hasHtmlTag_ ? u"</html>" : u"");
}

// What a sink writes to the writer lands where the event stands.
template <class... Arguments>
void Rendering::fireWithWriter(RenderEvent event, const Arguments&... arguments) {
    if (!events_) return;
    const ComPtr<IHtmlTextWriter> writer = Create(coclass::SorvaneHTMLTextWriter);
    events_->fire(static_cast<DISPID>(event), {writer, arguments...});
    html << Raw(Get(writer, &IHtmlTextWriter::getText));
}

// The output is a fragment of the control's page, so the tag is written only when a sink asks for it. A phone's
// page has its frame from the adaptor, and no HTML element may stand in a deck.
bool Rendering::openScope(RenderEvent event, StringView startTag) {
    VARIANT_BOOL needsTag = VARIANT_FALSE;
    Bstr added;
    fireWithWriter(event, Variant::ByRef(&needsTag), Variant::ByRef(added.address()));
    const bool writesTag = needsTag && phone_ == Phone::None;
    if (writesTag) html << Raw(startTag);
    html << Raw(added);
    return writesTag;
}

void Rendering::closeScope(RenderEvent event, StringView endTag) {
    Bstr added;
    fireWithWriter(event, Variant::ByRef(added.address()));
    html << Raw(added) << Raw(endTag);
}

void Rendering::offer(RenderEvent event, StringView element) {
    if (element.empty()) return;
    VARIANT_BOOL handled = VARIANT_FALSE;
    Bstr replacement;
    fireWithWriter(event, element, Variant::ByRef(&handled), Variant::ByRef(replacement.address()));
    if (!handled) html << Raw(replacement.empty() ? element : replacement.view());
}

void Rendering::announce(RenderEvent event, StringView name, StringView text) {
    const ComPtr<RenderObjectContext> context = Make<RenderObjectContext>(name, text);
    events_->fire(static_cast<DISPID>(event), {static_cast<IRenderObjectContext*>(context.get())});
    html << Raw(context->addedText());
}

}  // namespace orvelline::engine
