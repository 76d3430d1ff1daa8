// The classes that SorvaneEngine.DLL serves.
#pragma once

#include "platform/ClassTable.h"

namespace orvelline::engine {

const ClassTable& EngineClasses();

}  // namespace orvelline::engine
