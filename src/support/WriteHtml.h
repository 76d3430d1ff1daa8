// Writing markup to a request's text writer.
#pragma once

#include "contracts/HtmlTextWriter.h"
#include "support/ComCall.h"
#include "support/Escape.h"
#include "support/WideStringBuilder.h"

namespace orvelline {

namespace write_html_detail {

// `terminated` is the markup with a NUL behind it, where the caller has one; else the markup is copied for the call.
inline void Write(IHtmlTextWriter& writer, StringView markup, const char16_t* terminated, SourceLine where) {
    if (markup.empty()) return;
    const size_t forbidden = FindForbiddenInMarkup(markup);
    if (forbidden != markup.size()) {
        Call({writer, where}, &IHtmlTextWriter::Write, WritableMarkup(markup, forbidden));
    } else if (terminated) {
        Call({writer, where}, &IHtmlTextWriter::Write, terminated);
    } else {
        Call({writer, where}, &IHtmlTextWriter::Write, markup);
    }
}

}  // namespace write_html_detail

// Whatever text the markup was made of, from the report or from the page script, what XML forbids in it reaches the
// page as U+FFFD: this is where every piece of a control's markup is cleaned, and the only place. A text with nothing
// to replace is written as it stands, uncopied where it ends in a NUL. An empty text makes no call.
inline void WriteHtml(IHtmlTextWriter& writer, StringView markup, SourceLine where = SourceLine::Here()) {
    write_html_detail::Write(writer, markup, nullptr, where);
}
inline void WriteHtml(IHtmlTextWriter& writer, const String& markup, SourceLine where = SourceLine::Here()) {
    write_html_detail::Write(writer, markup, markup.c_str(), where);
}
inline void WriteHtml(IHtmlTextWriter& writer, const WideStringBuilder& markup, SourceLine where = SourceLine::Here()) {
    write_html_detail::Write(writer, markup.view(), markup.c_str(), where);
}
inline void WriteHtml(IHtmlTextWriter& writer, const Bstr& markup, SourceLine where = SourceLine::Here()) {
    write_html_detail::Write(writer, markup.view(), markup.get(), where);
}
inline void WriteHtml(IHtmlTextWriter& writer, const char16_t* markup, SourceLine where = SourceLine::Here()) {
    write_html_detail::Write(writer, ViewOf(markup), markup, where);
}

}  // namespace orvelline
