#include "engine/render/RenderClasses.h"

namespace orvelline::engine {

std::vector<ClassEntry> RenderClasses() { return {}; }

}  // namespace orvelline::engine
