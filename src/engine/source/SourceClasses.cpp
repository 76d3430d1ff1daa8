#include "engine/source/SourceClasses.h"

namespace orvelline::engine {

std::vector<ClassEntry> SourceClasses() { return {}; }

}  // namespace orvelline::engine
