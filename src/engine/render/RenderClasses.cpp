/*
 * Joins the class lists of the engine's renderers into one table, in the order written here; a new
 * list must be named here for its classes to be included.
 */
#include "engine/render/RenderClasses.h"

namespace orvelline::engine {

std::vector<ClassEntry> RenderClasses() {
    std::vector<ClassEntry> all;
    for (const auto list : {
             PageRendererClasses,
             GroupTreeRendererClasses,
             PartsRendererClasses,
             ToolbarClasses,
             ToolbarControlClasses,
             ToolbarRendererClasses,
             GridClasses,
             LogonPromptClasses,
             ParameterPromptClasses,
             ExportDialogClasses,
             CreditsClasses,
         }) {
        for (const ClassEntry& entry : list()) all.push_back(entry);
    }
    return all;
}

}  // namespace orvelline::engine
