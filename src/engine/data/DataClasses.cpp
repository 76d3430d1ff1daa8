#include "engine/data/DataClasses.h"

#include "engine/data/ExtendedErrorInfo.h"

namespace orvelline::engine {

std::vector<ClassEntry> DataClasses() {
    std::vector<ClassEntry> all = {
        Serve<ExtendedErrorInfo>(coclass::ExtendedErrorInfo),
    };
    for (const auto& part :
         {BagClasses(), StringClasses(), ConnectionClasses(), FieldClasses(), ParameterClasses(), GroupClasses(),
          ContextClasses(), RequestClasses(), ExportClasses(), PartClasses(), WriterClasses(), SerializerClasses()}) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

}  // namespace orvelline::engine
