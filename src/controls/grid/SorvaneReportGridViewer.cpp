/*
 * Builds the table through which late-bound clients reach the grid viewer's properties. Each entry
 * ties a getter and a putter of the interface to a name and a number, and the table also points to
 * the members in ReportServerControlMembers. The accessors themselves are in the class's header,
 * so a property added there needs an entry here as well.
 */
#include "controls/grid/SorvaneReportGridViewer.h"

namespace orvelline {

const DispatchTable& SorvaneReportGridViewer::dispatchTable() const {
    using I = ISorvaneReportGridViewer;
    // Made on the first call and then shared by all instances, so it must hold nothing that
    // belongs to one viewer. Clients may have bound to the numbers, so an existing one should not
    // change.
    static const DispatchTable table{
        I::iid,
        {
            Property<&I::get_ReportDocument, &I::put_ReportDocument>(u"ReportDocument", 0x191),
            Property<&I::get_GridToTreeRatio, &I::put_GridToTreeRatio>(u"GridToTreeRatio", 0x192),
            Property<&I::get_ColumnFormats, &I::put_ColumnFormats>(u"ColumnFormats", 0x193),
            Property<&I::get_PageSize, &I::put_PageSize>(u"PageSize", 0x194),
            Property<&I::get_HasGotoRecordButton, &I::put_HasGotoRecordButton>(u"HasGotoRecordButton", 0x196),
            Property<&I::get_HasToggleGroupTreeButton, &I::put_HasToggleGroupTreeButton>(u"HasToggleGroupTreeButton",
                                                                                         0x197),
            Property<&I::get_HasToggleViewButton, &I::put_HasToggleViewButton>(u"HasToggleViewButton", 0x198),
            Property<&I::get_IsBestFitGrid, &I::put_IsBestFitGrid>(u"IsBestFitGrid", 0x199),
            Property<&I::get_IsDisplayGroupTree, &I::put_IsDisplayGroupTree>(u"IsDisplayGroupTree", 0x19A),
            Property<&I::get_IsDisplayBottomToolbar, &I::put_IsDisplayBottomToolbar>(u"IsDisplayBottomToolbar", 0x19B),
            Property<&I::get_IsDisplayTopToolbar, &I::put_IsDisplayTopToolbar>(u"IsDisplayTopToolbar", 0x19C),
            Property<&I::get_IsFlatView, &I::put_IsFlatView>(u"IsFlatView", 0x19D),
        },
        &ReportServerControlMembers()};
    return table;
}

}  // namespace orvelline
