// References to the style sheets and scripts that are installed with the viewers.
#pragma once

#include "engine/render/Markup.h"
#include "support/WebFiles.h"

namespace orvelline::engine {

inline constexpr StringView kDefaultStyleSheet = u"default.css";

inline void WriteStyleSheetLink(Markup& html, StringView file) { html << Raw(StyleSheetLink(file)) << u"\n"; }

inline void WriteScriptLink(Markup& html, StringView file) { html << Raw(ScriptLink(file)) << u"\n"; }

}  // namespace orvelline::engine
