// The classes that Orvelline registers, in the order of its class table.
#pragma once

#include "platform/Com.h"

namespace orvelline {

struct IBooleanSearchControl;
struct IColumnFormat;
struct IColumnFormats;
struct IRenderDevice;
struct ISorvaneImageCleaner;
struct ISorvaneImageHandler;
struct ISorvaneReportExportControl;
struct ISorvaneReportGridViewer;
struct ISorvaneReportInteractiveViewer;
struct ISorvaneReportPartNode;
struct ISorvaneReportPartNodes;
struct ISorvaneReportPartsDefinition;
struct ISorvaneReportPartsViewer;
struct ISorvaneReportServerControl;
struct ISorvaneReportSmartTagInfoParser;
struct ISorvaneReportViewer;
struct ISorvaneReportViewInfo;

/// The type library ORVELLINELib.
inline constexpr GUID kTypeLibraryId = "1C5D421F-C4E0-4A5E-9977-966DC433FADB"_guid;

namespace coclass {
inline constexpr Coclass<ISorvaneReportSmartTagInfoParser> SorvaneReportSmartTagInfoParser{
    "8DF7B728-E83B-4573-8F30-77D320DF7C19"_guid, u"SorvaneReportSmartTagInfoParser"};
// Its parts arrive as one definition object through put_ReportParts, which the benchmark builds
// from the part classes below.
inline constexpr Coclass<ISorvaneReportPartsViewer> SorvaneReportPartsViewer{
    "F5ECAD00-C61B-4CEA-A588-33E3592DC202"_guid, u"SorvaneReportPartsViewer"};
// The interface can't be told from the class name here: the object is driven through
// IRenderDevice, the type that the search wizard's put_Device accepts.
inline constexpr Coclass<IRenderDevice> SorvaneReportDeviceInfo{"C4D9D310-6BF5-43C5-9B9D-A948D020A37C"_guid,
                                                                u"SorvaneReportDeviceInfo"};
// The benchmark passes this interface where an ISorvaneReportServerControl is expected, so it has
// to stay derived from that one.
inline constexpr Coclass<ISorvaneReportViewer> SorvaneReportViewer{"2C29E90C-22BC-4888-8C38-0BF3B8C28DCA"_guid,
                                                                   u"SorvaneReportViewer"};
// The ids of the node, the node list and the definition differ in a single digit, B9, BB and BD,
// so copy them with care.
inline constexpr Coclass<ISorvaneReportPartNode> SorvaneReportPartNode{"3AA2E6B9-9B4C-11D5-B7FC-00034712521A"_guid,
                                                                       u"SorvaneReportPartNode"};
// Filled from the inside out: nodes are added to this list, the list is put into a definition, and
// the definition into the viewer.
inline constexpr Coclass<ISorvaneReportPartNodes> SorvaneReportPartNodes{"3AA2E6BB-9B4C-11D5-B7FC-00034712521A"_guid,
                                                                         u"SorvaneReportPartNodes"};
inline constexpr Coclass<ISorvaneReportPartsDefinition> SorvaneReportPartsDefinition{
    "3AA2E6BD-9B4C-11D5-B7FC-00034712521A"_guid, u"SorvaneReportPartsDefinition"};
inline constexpr Coclass<ISorvaneReportViewInfo> SorvaneReportViewInfo{"63A7ED88-EAAE-425A-A636-388282ADD917"_guid,
                                                                       u"SorvaneReportViewInfo"};
inline constexpr Coclass<IBooleanSearchControl> BooleanSearchControl{"565C6AD7-7952-4D24-8B11-49914C77D905"_guid,
                                                                     u"BooleanSearchControl"};
inline constexpr Coclass<ISorvaneReportInteractiveViewer> SorvaneReportInteractiveViewer{
    "40B0B92A-554A-42FC-80FF-707EF8354323"_guid, u"SorvaneReportInteractiveViewer"};
inline constexpr Coclass<ISorvaneImageHandler> SorvaneImageHandler{"8DF41132-BC18-46FE-A4F3-8C116EDC7C81"_guid,
                                                                   u"SorvaneImageHandler"};
inline constexpr Coclass<ISorvaneReportServerControl> SorvaneReportServerControl{
    "499FCFB3-2F9C-45A2-A285-52BB0B84FF83"_guid, u"SorvaneReportServerControl"};
inline constexpr Coclass<ISorvaneImageCleaner> SorvaneImageCleaner{"15D8FFCE-BE77-4368-AEF6-6B11A898C0AC"_guid,
                                                                   u"SorvaneImageCleaner"};
inline constexpr Coclass<ISorvaneReportExportControl> SorvaneReportExportControl{
    "0997356C-109B-48C2-8979-638336949700"_guid, u"SorvaneReportExportControl"};
// The benchmark compares the deduced interface with ISorvaneReportGridViewer to choose its event,
// "tb=nextbatch" instead of "tb=next". Declaring this constant with a base interface would still
// name the same class but silently select the other event.
inline constexpr Coclass<ISorvaneReportGridViewer> SorvaneReportGridViewer{"AB4B7C96-392A-4154-B1D6-92A974C781A6"_guid,
                                                                           u"SorvaneReportGridViewer"};
// The class name has a prefix that the interface IColumnFormats lacks, as with the single format
// below.
inline constexpr Coclass<IColumnFormats> ViewerColumnFormats{"82C6C014-EE87-44E8-802A-28C61A3DAA56"_guid,
                                                             u"ViewerColumnFormats"};
inline constexpr Coclass<IColumnFormat> ViewerColumnFormat{"6D275C83-C71E-466F-BC09-EDA8DB0B26EE"_guid,
                                                           u"ViewerColumnFormat"};
}  // namespace coclass

}  // namespace orvelline
