// The engine's renderers and their objects, as entries of its class table.
#pragma once

#include "platform/ClassTable.h"

namespace orvelline::engine {

std::vector<ClassEntry> RenderClasses();

}  // namespace orvelline::engine
