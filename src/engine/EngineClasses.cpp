#include "engine/EngineClasses.h"

#include "engine/data/DataClasses.h"
#include "engine/render/RenderClasses.h"
#include "engine/report/PageContent.h"
#include "engine/source/SourceClasses.h"

namespace orvelline::engine {

const ClassTable& EngineClasses() {
    static const ClassTable classes([] {
        std::vector<ClassEntry> all;
        for (const auto& folder :
             {DataClasses(), PageClasses(), GroupTreeClasses(), SourceClasses(), RenderClasses()}) {
            all.insert(all.end(), folder.begin(), folder.end());
        }
        return all;
    }());
    return classes;
}

}  // namespace orvelline::engine
