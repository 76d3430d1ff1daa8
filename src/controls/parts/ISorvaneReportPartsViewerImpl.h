// The parts viewer behind its interface: which parts it shows, and how a request changes them. The drill-down is in
// PartsViewerDrillDown.cpp.
#pragma once

#include "contracts/PartsViewer.h"
#include "contracts/ReportPartsDefinition.h"
#include "controls/agents/ReportPartsAgent.h"
#include "controls/viewer/ISorvaneReportViewerBaseImpl.h"

namespace orvelline {

// What a parts viewer adds to what a report control holds; its agent holds the rest.
struct ReportPartsViewerFields {
    ComPtr<ISorvaneReportPartsDefinition> definition_;
    PageMove move_ = PageMove::None;
    String reportTitle_;
    bool hasPageNavigationLinks_ = true;
    bool enableImageForMobileDevices_ = false;
    // Never null. While it is empty, the report's default parts are shown.
    ComPtr<IReportPartIDs> shownParts_;
};

class ISorvaneReportPartsViewerImpl : public ISorvaneReportViewerBaseImpl, protected ReportPartsViewerFields {
protected:
    ISorvaneReportPartsViewerImpl();

    ReportAgentBase& getReportAgent() override { return partsAgent_; }
    void loadViewState(const Bag& state) override;
    void handleSorvaneEvent(StringView argument) override;
    void preRender() override;
    Bag saveViewState() override;
    void render(IHtmlTextWriter& writer) override;
    void clearRequestFlags() override;
    void setAsideRequest(SetAside& aside) override;
    bool navigateToBookmark(StringView uri, StringView dataContext, StringView objectName) override;

    // E_INVALIDARG for a value that is neither an object nor empty.
    void setReportParts(const Variant& definition);

    ReportPartsAgent partsAgent_;

private:
    // What OnDrill tells the page about the place that was drilled on.
    struct Drill {
        int32_t level = -1;
        String groupPath;
        String groupName;
        String dataContext;
    };

    void loadParts();
    ComPtr<IReportPartIDs> defaultParts();

    // Where a drill on that object leads; without a name, the definition's first level. Never null.
    ComPtr<IReportPartIDs> rebuildReportPartIDs(StringView name) const;
    ComPtr<IReportPartIDs> drillDownParts(const EventArgumentMap& event) const;
    void onPartDrillDownEvent(const EventArgumentMap& event);
    void onPartCoordinateEvent(const EventArgumentMap& event);
    void drillDown(const Drill& drill, StringView name, const ComPtr<IReportPartIDs>& parts);
    void showFromFirstPage(ComPtr<IReportPartIDs> parts);
};

}  // namespace orvelline
