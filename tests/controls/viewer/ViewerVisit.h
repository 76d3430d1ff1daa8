// A user's visit to a page that shows the sales report in a page viewer, which is made anew for every request.
#pragma once

#include <functional>

#include "contracts/ReportViewer.h"
#include "controls/viewer/ViewContext.h"
#include "harness/Exchange.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "platform/Events.h"
#include "support/ComCall.h"
#include "support/ResourceStrings.h"
#include "support/StringHelpers.h"

namespace orvelline::test {

using Viewer = ISorvaneReportViewer;
using PageScript = std::function<void(Viewer&)>;

// The sink stays connected for the life of the viewer.
void Listen(Viewer& viewer, EventHandler handler);

class ViewerVisit {
public:
    // Makes the first request. The script runs before every request.
    explicit ViewerVisit(PageScript script = {}, Asking asking = {});

    // Posts an event, after a script for this request alone. A failure is raised.
    ViewerVisit& post(const std::string& argument, const PageScript& once = {});
    HRESULT tryPost(const std::string& argument, const PageScript& once = {});

    // All of these are about the last request.
    const ComPtr<Viewer>& viewer() const { return viewer_; }
    const Exchange& exchange() const { return *exchange_; }
    const std::string& html() const { return exchange_->body(); }
    std::string find(const std::string& pattern) const;
    // Those that a sink can handle, as "OnNavigate(2)".
    const std::vector<std::string>& events() const { return *events_; }

    ComPtr<ISorvaneReportViewInfo> info() const { return Get(viewer_, &Viewer::get_CurrentViewInfo); }
    int32_t pageNumber() const { return Get(info(), &ISorvaneReportViewInfo::get_PageNumber); }
    // "Subreport: path name", as far as the view has them.
    std::string view() const;

    std::vector<ComPtr<IToolbarControl>> toolbarControls() const;
    std::string pageLabel() const;
    std::string toolbarText(StringView box) const;
    std::vector<std::string> items(StringView list) const;
    std::string selectedItem(StringView list) const;

private:
    HRESULT request(const PageScript& once);
    template <class Control>
    ComPtr<Control> control(StringView id) const;

    PageScript script_;
    Asking asking_;
    ComPtr<Viewer> viewer_;
    std::optional<Exchange> exchange_;
    std::shared_ptr<std::vector<std::string>> events_;
};

}  // namespace orvelline::test
