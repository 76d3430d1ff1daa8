/*
 * Binds the names and dispatch ids of the interactive viewer's own properties to its getters and
 * setters, for callers that use it through late binding.
 */
#include "controls/interactive/SorvaneReportInteractiveViewer.h"

namespace orvelline {

const DispatchTable& SorvaneReportInteractiveViewer::dispatchTable() const {
    using I = ISorvaneReportInteractiveViewer;
    // Built on the first call and shared by all viewers, so it must hold nothing that belongs to
    // one object. Clients may have stored the ids, so changing one breaks them. The general
    // viewer's members are passed along by address.
    static const DispatchTable table{
        I::iid,
        {
            Property<&I::get_BooleanSearchControl, &I::put_BooleanSearchControl>(u"BooleanSearchControl", 0x191),
            Property<&I::get_HasBooleanSearchButton, &I::put_HasBooleanSearchButton>(u"HasBooleanSearchButton", 0x192),
            Property<&I::get_EnableBooleanSearch, &I::put_EnableBooleanSearch>(u"EnableBooleanSearch", 0x193),
            Property<&I::get_PageLogo, &I::put_PageLogo>(u"PageLogo", 0x194),
            Property<&I::get_PageTitle, &I::put_PageTitle>(u"PageTitle", 0x195),
            Property<&I::get_HasHelpButton, &I::put_HasHelpButton>(u"HasHelpButton", 0x199),
            Property<&I::get_HasHeaderArea, &I::put_HasHeaderArea>(u"HasHeaderArea", 0x19A),
            Property<&I::get_ResultsExport, &I::put_ResultsExport>(u"ResultsExport", 0x19B),
            Property<&I::get_HasPageBottomToolbar, &I::put_HasPageBottomToolbar>(u"HasPageBottomToolbar", 0x19C),
        },
        &ReportViewerMembers()};
    return table;
}

}  // namespace orvelline
