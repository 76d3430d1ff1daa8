// The words of the prompts, the export dialog, the credits and the menus, in the languages of the viewer's string
// table.
#pragma once

#include "platform/Text.h"

namespace orvelline::engine {

struct DialogTexts {
    // In English when the locale's language is none of them.
    static const DialogTexts& For(LCID locale);

    struct {
        StringView title, hint, server, database, subreport, userName, password, submit;
    } logon;
    struct {
        StringView title, hint, from, to, included, noValue, yes, no, add, remove, submit;
    } parameters;
    struct {
        StringView format, reportFile, dataOnly, pages, allPages, submit, printHint, printSubmit;
    } exporting;
    struct {
        StringView about, back;
    } credits;
    StringView viewsMenu;
};

}  // namespace orvelline::engine
