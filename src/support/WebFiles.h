// Where a page finds the files that are installed with the viewers, for the controls and the renderers alike.
#pragma once

#include "platform/Text.h"

namespace orvelline {

inline constexpr StringView kWebFilesFolder = u"/sorvanereportviewers/";

// What a page with a toolbar loads once: the client encoder and the toolbar's code, and its rules.
inline constexpr StringView kToolbarScripts[] = {u"encode.js", u"toolbar.js"};
inline constexpr StringView kToolbarStyleSheet = u"toolbar.css";

inline String ScriptPath(StringView file) { return String(kWebFilesFolder) + u"js/" + String(file); }
inline String StyleSheetPath(StringView file) { return String(kWebFilesFolder) + u"css/" + String(file); }

}  // namespace orvelline
