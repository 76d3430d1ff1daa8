/*
 * Makes the view record usable from script by listing its properties by name and number, each with
 * its getter and setter. The table describes the interface and holds no values, so all records
 * share it.
 */
#include "controls/viewer/SorvaneReportViewInfo.h"

#include "platform/Dispatch.h"

namespace orvelline {

const DispatchTable& SorvaneReportViewInfo::dispatchTable() const {
    using I = ISorvaneReportViewInfo;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The language makes that first construction safe among threads.
    static const DispatchTable table{
        I::iid,
        {
            Property<&I::get_GroupPath, &I::put_GroupPath>(u"GroupPath", 1),
            Property<&I::get_GroupName, &I::put_GroupName>(u"GroupName", 2),
            Property<&I::get_GroupNamePath, &I::put_GroupNamePath>(u"GroupNamePath", 3),
            Property<&I::get_GroupLevel, &I::put_GroupLevel>(u"GroupLevel", 4),
            Property<&I::get_SubreportName, &I::put_SubreportName>(u"SubreportName", 5),
            Property<&I::get_SubreportXPos, &I::put_SubreportXPos>(u"SubreportXPos", 6),
            Property<&I::get_SubreportYPos, &I::put_SubreportYPos>(u"SubreportYPos", 7),
            Property<&I::get_SubreportPageNumber, &I::put_SubreportPageNumber>(u"SubreportPageNumber", 8),
            Property<&I::get_SubreportContainingGroupPath, &I::put_SubreportContainingGroupPath>(
                u"SubreportContainingGroupPath", 9),
            Property<&I::get_ZoomFactor, &I::put_ZoomFactor>(u"ZoomFactor", 10),
            Property<&I::get_PageNumber, &I::put_PageNumber>(u"PageNumber", 11),
        }};
    return table;
}

}  // namespace orvelline
