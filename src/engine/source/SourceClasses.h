// The engine's ways to open a report, as entries of its class table.
#pragma once

#include "platform/ClassTable.h"

namespace orvelline::engine {

std::vector<ClassEntry> SourceClasses();

}  // namespace orvelline::engine
