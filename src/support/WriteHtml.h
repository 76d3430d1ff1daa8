// Writing markup to a request's text writer.
#pragma once

#include "contracts/HtmlTextWriter.h"
#include "support/ComCall.h"
#include "support/Escape.h"

namespace orvelline {

// Whatever text the markup was made of, from the report or from the page script, what XML forbids in it reaches the
// page as U+FFFD, as from every other markup writer. A NUL too, which cuts off nothing that follows it.
inline String WritableMarkup(StringView markup) {
    String text;
    for (size_t start = 0;;) {
        const size_t nul = markup.find(u'\0', start);
        text += MarkupCharacters(markup.substr(start, nul == StringView::npos ? nul : nul - start));
        if (nul == StringView::npos) return text;
        text += u'\uFFFD';
        start = nul + 1;
    }
}

// An empty text makes no call.
inline void WriteHtml(IHtmlTextWriter& writer, StringView markup, SourceLine where = SourceLine::Here()) {
    if (!markup.empty()) Call({writer, where}, &IHtmlTextWriter::Write, WritableMarkup(markup));
}

}  // namespace orvelline
