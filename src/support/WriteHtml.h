// Writing markup to a request's text writer.
#pragma once

#include "contracts/HtmlTextWriter.h"
#include "support/ComCall.h"

namespace orvelline {

// An empty text makes no call.
inline void WriteHtml(IHtmlTextWriter& writer, StringView markup, SourceLine where = SourceLine::Here()) {
    if (!markup.empty()) Call({writer, where}, &IHtmlTextWriter::Write, markup);
}

}  // namespace orvelline
