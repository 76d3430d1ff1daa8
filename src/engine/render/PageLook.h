// How a page of a report looks: the script and style sheet of a browser that takes them, and the colours of HTML 3.2.
#pragma once

#include "engine/report/PageModel.h"
#include "platform/Text.h"

namespace orvelline::engine {

// Brings a marked object into view once the page is loaded.
StringView PageScript();
StringView PageStyle();

// The colour of a marked object in HTML 3.2.
inline constexpr StringView kPlainMark = u" bgcolor=\"#ffe58a\"";

struct RowLook {
    StringView styleClass;
    StringView plainAttributes;
    bool bold;
};

RowLook LookOf(SectionKind kind);

}  // namespace orvelline::engine
