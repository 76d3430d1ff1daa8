#include "engine/data/DataClasses.h"

namespace orvelline::engine {

std::vector<ClassEntry> DataClasses() { return {}; }

}  // namespace orvelline::engine
