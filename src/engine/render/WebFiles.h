// References to the style sheets and scripts that are installed with the viewers.
#pragma once

#include "engine/render/Markup.h"

namespace orvelline::engine {

inline constexpr StringView kDefaultStyleSheet = u"default.css";

inline void WriteStyleSheetLink(Markup& html, StringView file) {
    html << u"<link rel=\"stylesheet\" type=\"text/css\" href=\"/sorvanereportviewers/css/" << Escaped(file)
         << u"\">\n";
}

inline void WriteScriptLink(Markup& html, StringView file) {
    html << u"<script src=\"/sorvanereportviewers/js/" << Escaped(file) << u"\"></script>\n";
}

}  // namespace orvelline::engine
