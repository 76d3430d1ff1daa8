// Where a page finds the files that are installed with the viewers, for the controls, the renderers and the host alike,
// and the one form of a link to a style sheet or a script among them.
#pragma once

#include "platform/Text.h"
#include "support/Escape.h"

namespace orvelline {

inline constexpr StringView kWebFilesFolder = u"/sorvanereportviewers/";

inline String WebFilePath(StringView relative) { return String(kWebFilesFolder) + String(relative); }
inline String ScriptPath(StringView file) { return WebFilePath(u"js/") + String(file); }
inline String StyleSheetPath(StringView file) { return WebFilePath(u"css/") + String(file); }

// The toolbars' images, for the controls' own buttons and the renderers' alike.
inline const String kToolbarImageFolder = WebFilePath(u"images/toolbar/");

// What a page with a toolbar loads once: the client encoder and the toolbar's code, and its rules.
inline constexpr StringView kToolbarScripts[] = {u"encode.js", u"toolbar.js"};
inline constexpr StringView kToolbarStyleSheet = u"toolbar.css";

// The elements, without a line break: the controls end their lines with CR LF, the renderers with LF.
inline String StyleSheetLink(StringView file) {
    return u"<link rel=stylesheet type=\"text/css\" href=\"" + Attribute(StyleSheetPath(file)) + u"\">";
}
inline String ScriptLink(StringView file) {
    return u"<script language=\"JavaScript\" src=\"" + Attribute(ScriptPath(file)) + u"\"></script>";
}

}  // namespace orvelline
