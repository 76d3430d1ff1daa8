// The one writer of a phone's markup, for every renderer: compact HTML for i-mode, a card's content of WML 1.1 for WAP.
// Neither has scripts or style sheets, and so a page is lines of text and plain links. WML has its own few elements,
// each closed, and a `$` in a text or an address is doubled.
//
//     PhoneWriter phone(out);
//     phone.bold(title);
//     phone.endLine();
//     phone.link(EventArgument(u"tb", u"next"), nextText);
#pragma once

#include "engine/render/Rendering.h"
#include "engine/render/ReportObjects.h"

namespace orvelline::engine {

class PhoneWriter {
public:
    explicit PhoneWriter(Rendering& out) : out_(out), html_(out.html), isWml_(out.phone() == Phone::Wml) {}

    bool isWml() const { return isWml_; }

    void text(StringView text) { html_ << Escaped(text); }
    void bold(StringView text) { html_ << u"<b>" << Escaped(text) << u"</b>"; }
    void link(const EventArgument& argument, StringView text) { out_.writeLink(argument, text); }
    // Between the texts of one line.
    void separate() { html_ << u" | "; }
    void endLine() { html_ << Raw(isWml_ ? u"<br/>\n" : u"<br>\n"); }
    // Compact HTML draws it; WML has no such element.
    void rule();
    // The title first, then a line for each bar. With `showsImage` false the picture is the message that stands in
    // for every image that a phone cannot show.
    void chart(const ReportObject& object, const BarArgument& drillInto, bool showsImage);
    void crosstab(const Crosstab& crosstab);

private:
    void image(StringView source, StringView alternative);

    Rendering& out_;
    Markup& html_;
    const bool isWml_;
};

}  // namespace orvelline::engine
