// A user's visit to a page that shows the sales report in a page viewer, which is made anew for every request.
#pragma once

#include <functional>

#include "contracts/ReportViewer.h"
#include "controls/viewer/ViewContext.h"
#include "harness/Expect.h"
#include "harness/Visit.h"
#include "support/ComCall.h"
#include "support/ResourceStrings.h"
#include "support/StringHelpers.h"

namespace orvelline::test {

using Viewer = ISorvaneReportViewer;
using PageScript = std::function<void(Viewer&)>;

class ViewerVisit {
public:
    // Makes the first request. The script runs before every request.
    explicit ViewerVisit(PageScript script = {}, Asking asking = {});
    ViewerVisit(const ViewerVisit&) = delete;

    // Posts an event, after a script for this request alone. A failure fails the test.
    ViewerVisit& post(const std::string& argument, const PageScript& once = {});
    HRESULT tryPost(const std::string& argument, const PageScript& once = {});

    // All of these are about the last request.
    ComPtr<Viewer> viewer() const { return visit_.control<Viewer>(); }
    const Exchange& exchange() const { return visit_.exchange(); }
    const std::string& html() const { return visit_.body(); }
    const std::string& error() const { return visit_.error(); }
    // What the next post will carry.
    std::string& viewState() { return visit_.viewState(); }
    Bag state() const { return visit_.state(); }
    std::string find(const std::string& pattern) const;
    // Those that a sink can handle, as "OnNavigate(2)".
    const std::vector<std::string>& events() const { return events_; }

    ComPtr<ISorvaneReportViewInfo> info() const { return Get(viewer(), &Viewer::get_CurrentViewInfo); }
    int32_t pageNumber() const { return Get(info(), &ISorvaneReportViewInfo::get_PageNumber); }
    // "Subreport: path name", as far as the view has them.
    std::string view() const;

    std::vector<ComPtr<IToolbarControl>> toolbarControls() const;
    std::string pageLabel() const;
    std::string toolbarText(StringView box) const;
    std::vector<std::string> items(StringView list) const;
    std::string selectedItem(StringView list) const;

private:
    void setUp(Viewer& viewer);
    template <class Control>
    ComPtr<Control> control(StringView id) const;

    PageScript script_;
    PageScript once_;
    std::vector<std::string> events_;
    Visit visit_;
};

}  // namespace orvelline::test
