// The classes that Orvelline.DLL serves.
#pragma once

#include "platform/ClassTable.h"

namespace orvelline {

const ClassTable& ModuleClasses();

}  // namespace orvelline
