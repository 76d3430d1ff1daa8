// The engine's renderers and their objects, as entries of its class table.
#pragma once

#include "platform/ClassTable.h"

namespace orvelline::engine {

std::vector<ClassEntry> RenderClasses();

// What it joins, one list a source file.
std::vector<ClassEntry> PageRendererClasses();
std::vector<ClassEntry> GroupTreeRendererClasses();
std::vector<ClassEntry> PartsRendererClasses();
std::vector<ClassEntry> ToolbarClasses();
std::vector<ClassEntry> ToolbarControlClasses();
std::vector<ClassEntry> ToolbarRendererClasses();
std::vector<ClassEntry> GridClasses();
std::vector<ClassEntry> LogonPromptClasses();
std::vector<ClassEntry> ParameterPromptClasses();
std::vector<ClassEntry> ExportDialogClasses();
std::vector<ClassEntry> CreditsClasses();

}  // namespace orvelline::engine
