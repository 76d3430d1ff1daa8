// The engine's data objects, as entries of its class table.
#pragma once

#include "platform/ClassTable.h"

namespace orvelline::engine {

std::vector<ClassEntry> DataClasses();

}  // namespace orvelline::engine
