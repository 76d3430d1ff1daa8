// The engine's ways to open a report, as entries of its class table.
#pragma once

#include "platform/ClassTable.h"

namespace orvelline::engine {

std::vector<ClassEntry> SourceClasses();

// Those among them that belong to the report document.
std::vector<ClassEntry> DocumentClasses();

}  // namespace orvelline::engine
