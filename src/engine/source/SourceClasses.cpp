#include "engine/source/SourceClasses.h"

#include "engine/source/ReportSourceFactory.h"

namespace orvelline::engine {

std::vector<ClassEntry> SourceClasses() {
    std::vector<ClassEntry> all = DocumentClasses();
    all.push_back(Serve<ReportSourceFactory>(coclass::ReportClientDocumentFactory));
    return all;
}

}  // namespace orvelline::engine
