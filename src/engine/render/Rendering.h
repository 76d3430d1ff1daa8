// One call of a renderer: its settings, the markup so far, and the events through which a page script takes part.
#pragma once

#include "contracts/RenderEvents.h"
#include "contracts/Renderers.h"
#include "engine/render/EventLink.h"
#include "engine/render/Markup.h"
#include "platform/Events.h"
#include "support/WebFiles.h"

namespace orvelline::engine {

struct RenderSettings {
    OutputMode mode = OutputMode::DynamicHtml;
    EventLink link;
    String imageFolder = kToolbarImageFolder;
    String styleClass;
    String imageDirectory;
    String imageHandlerUrl;
    bool drillDown = true;
    bool objectEvents = true;
    double zoom = 1;
    String hyperlinkTarget;
    LCID locale = LOCALE_USER_DEFAULT;
    ComPtr<IRenderDevice> device;
    String controlName;
};

String StyleElement(std::initializer_list<StringView> rules);

// The markup of a phone, which knows neither scripts nor style sheets.
enum class Phone {
    None,
    CompactHtml,  // i-mode
    Wml,          // WAP: WML 1.1, whose elements are few and all closed
};

// The output mode says so for the renderers of report parts; any other renderer asks the device.
Phone PhoneOf(const RenderSettings& settings);

class Rendering {
public:
    Rendering(const RenderSettings& settings, const ConnectionPoint& events);

    // Writes what `content` writes, amid the events. Script and style are whole elements; an empty one is not offered.
    template <class Content>
    void frame(StringView script, StringView style, Content&& content) {
        begin(script, style);
        content();
        end();
    }

    // The same for one report object within the content.
    template <class Content>
    void object(StringView name, StringView text, Content&& content) {
        const bool announced = events_ && settings.objectEvents && !name.empty();
        if (announced) announce(RenderEvent::BeforeRenderObject, name, text);
        content();
        if (announced) announce(RenderEvent::AfterRenderObject, name, text);
    }

    // `<a href="...">`, which the caller closes.
    void openLink(const EventArgument& argument);
    void writeLink(const EventArgument& argument, StringView text);
    // ` class="..."` for the outermost element: the renderer's own class, and the caller's.
    void writeOuterClass(StringView own);

    // Asked once a render.
    Phone phone() const { return phone_; }

    const RenderSettings& settings;
    Markup html;

private:
    void begin(StringView script, StringView style);
    void end();
    bool openScope(RenderEvent event, StringView startTag);
    void closeScope(RenderEvent event, StringView endTag);
    void offer(RenderEvent event, StringView element);
    void announce(RenderEvent event, StringView name, StringView text);
    template <class... Arguments>
    void fireWithWriter(RenderEvent event, const Arguments&... arguments);

    const ConnectionPoint* events_;  // null while nobody listens
    const Phone phone_;
    bool hasHtmlTag_ = false;
    bool hasBodyTag_ = false;
};

}  // namespace orvelline::engine
