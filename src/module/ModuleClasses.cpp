#include "module/ModuleClasses.h"

#include "contracts/ControlClasses.h"

namespace orvelline {

const ClassTable& ModuleClasses() {
    static const ClassTable classes(std::vector<ClassEntry>{});
    return classes;
}

}  // namespace orvelline
