#include "module/ModuleClasses.h"

#include "contracts/ControlClasses.h"
#include "controls/device/SorvaneImageCleaner.h"
#include "controls/device/SorvaneImageHandler.h"
#include "controls/device/SorvaneReportDeviceInfo.h"

namespace orvelline {

const ClassTable& ModuleClasses() {
    static const ClassTable classes({
        Serve<SorvaneReportDeviceInfo>(coclass::SorvaneReportDeviceInfo),
        Serve<SorvaneImageHandler>(coclass::SorvaneImageHandler),
        Serve<SorvaneImageCleaner>(coclass::SorvaneImageCleaner),
    });
    return classes;
}

}  // namespace orvelline
