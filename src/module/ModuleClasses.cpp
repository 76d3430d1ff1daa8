/*
 * Builds the one table of classes that this module can create and register. Both the class object
 * lookup and the registration functions read it, so a class has to be listed here to be reached
 * through either. Each entry pairs an implementation with its coclass description, and two small
 * helpers adjust the entries that differ from the defaults.
 */
#include "module/ModuleClasses.h"

#include "contracts/ControlClasses.h"
#include "controls/device/SorvaneImageCleaner.h"
#include "controls/device/SorvaneImageHandler.h"
#include "controls/device/SorvaneReportDeviceInfo.h"
#include "controls/framework/SorvaneReportExportControl.h"
#include "controls/framework/SorvaneReportServerControl.h"
#include "controls/grid/SorvaneReportGridViewer.h"
#include "controls/grid/ViewerColumnFormat.h"
#include "controls/grid/ViewerColumnFormats.h"
#include "controls/interactive/SorvaneReportInteractiveViewer.h"
#include "controls/parts/SorvaneReportPartNode.h"
#include "controls/parts/SorvaneReportPartNodes.h"
#include "controls/parts/SorvaneReportPartsDefinition.h"
#include "controls/parts/SorvaneReportPartsViewer.h"
#include "controls/parts/SorvaneReportSmartTagInfoParser.h"
#include "controls/viewer/SorvaneReportViewInfo.h"
#include "controls/viewer/SorvaneReportViewer.h"
#include "controls/wizard/BooleanSearchControl.h"

namespace orvelline {

namespace {

// A class that is registered without the "Programmable" key. Some of these spell their threading model in lower case.
ClassEntry NotProgrammable(ClassEntry entry, StringView threadingModel) {
    // The entry is a copy, so the changes touch only the one that goes into the table.
    entry.programmable = false;
    entry.threadingModel = threadingModel;
    return entry;
}

// Changes the first part of the name by which scripts create the class. SorvaneReportViewInfo gets
// "SorvaneReport.", without the final s of the "SorvaneReports." under which the host creates the
// image cleaner, so evening the two out would change a public name.
ClassEntry WithProgIdPrefix(ClassEntry entry, StringView prefix) {
    entry.progIdPrefix = prefix;
    return entry;
}

}  // namespace

// The table is built on the first call, which C++ makes safe against several threads arriving at
// once. Later calls return the same object, so callers may keep the reference.
const ClassTable& ModuleClasses() {
    static const ClassTable classes({
        NotProgrammable(Serve<SorvaneReportSmartTagInfoParser>(coclass::SorvaneReportSmartTagInfoParser), u"both"),
        NotProgrammable(Serve<SorvaneReportPartsViewer>(coclass::SorvaneReportPartsViewer), u"Both"),
        Serve<SorvaneReportDeviceInfo>(coclass::SorvaneReportDeviceInfo),
        Serve<SorvaneReportViewer>(coclass::SorvaneReportViewer),
        Serve<SorvaneReportPartNode>(coclass::SorvaneReportPartNode),
        Serve<SorvaneReportPartNodes>(coclass::SorvaneReportPartNodes),
        Serve<SorvaneReportPartsDefinition>(coclass::SorvaneReportPartsDefinition),
        WithProgIdPrefix(Serve<SorvaneReportViewInfo>(coclass::SorvaneReportViewInfo), u"SorvaneReport."),
        Serve<BooleanSearchControl>(coclass::BooleanSearchControl),
        NotProgrammable(Serve<SorvaneReportInteractiveViewer>(coclass::SorvaneReportInteractiveViewer), u"both"),
        Serve<SorvaneImageHandler>(coclass::SorvaneImageHandler),
        Serve<SorvaneReportServerControl>(coclass::SorvaneReportServerControl),
        Serve<SorvaneImageCleaner>(coclass::SorvaneImageCleaner),
        Serve<SorvaneReportExportControl>(coclass::SorvaneReportExportControl),
        Serve<SorvaneReportGridViewer>(coclass::SorvaneReportGridViewer),
        Serve<ViewerColumnFormats>(coclass::ViewerColumnFormats),
        Serve<ViewerColumnFormat>(coclass::ViewerColumnFormat),
    });
    return classes;
}

}  // namespace orvelline
