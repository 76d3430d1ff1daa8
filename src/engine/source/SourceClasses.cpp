#include "engine/source/SourceClasses.h"

#include "engine/source/ReportSourceFactory.h"

namespace orvelline::engine {

std::vector<ClassEntry> SourceClasses() {
    return {
        Serve<ReportSourceFactory>(coclass::ReportClientDocumentFactory),
    };
}

}  // namespace orvelline::engine
