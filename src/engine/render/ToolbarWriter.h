// Writes a toolbar, for the toolbar renderers and for the grid.
#pragma once

#include "contracts/Toolbar.h"
#include "engine/render/Rendering.h"

namespace orvelline::engine {

// What every toolbar needs once in its document, as whole elements: its script, and its style sheet.
StringView ToolbarScript();
StringView ToolbarStyle();

enum class ToolbarLook {
    Band,   // the page viewer's: it brings its own background, and its combo boxes are list boxes
    Inset,  // it stands in a cell of the control's frame, and its combo boxes are menus, which need fw_menu.js; the
            // frame brings the script and the style sheet, once for all of its toolbars
};

// The markup holds no table, because the down-level layout puts it into one of its own with no cell around it.
void WriteToolbar(Rendering& out, IToolbar& toolbar, ToolbarLook look);

}  // namespace orvelline::engine
