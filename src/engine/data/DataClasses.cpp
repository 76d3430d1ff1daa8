#include "engine/data/DataClasses.h"

#include "engine/data/ExtendedErrorInfo.h"

namespace orvelline::engine {

std::vector<ClassEntry> DataClasses() {
    return {
        Serve<ExtendedErrorInfo>(coclass::ExtendedErrorInfo),
    };
}

}  // namespace orvelline::engine
