// References to the style sheets and scripts that are installed with the viewers.
#pragma once

#include "engine/render/Markup.h"
#include "support/WebFiles.h"

namespace orvelline::engine {

inline constexpr StringView kDefaultStyleSheet = u"default.css";

inline void WriteStyleSheetLink(Markup& html, StringView file) {
    html << u"<link rel=\"stylesheet\" type=\"text/css\" href=\"" << Escaped(StyleSheetPath(file)) << u"\">\n";
}

inline void WriteScriptLink(Markup& html, StringView file) {
    html << u"<script src=\"" << Escaped(ScriptPath(file)) << u"\"></script>\n";
}

}  // namespace orvelline::engine
