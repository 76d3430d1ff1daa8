// A visitor on one page. As on a web server, every request makes the control anew, and all that lasts is the view
// state and the session:
//
//     Visit visit(coclass::SorvaneReportViewer, [](auto& viewer) { SetReport(viewer, u"sales"); });
//     visit.post("tb=next").post("tb=zoom&index=2");
//     EXPECT_THAT(visit.body(), HasSubstr("Page 2"));
#pragma once

#include <functional>

#include "contracts/ControlClasses.h"
#include "contracts/ReportDocument.h"
#include "contracts/ServerControl.h"
#include "harness/Exchange.h"
#include "platform/Events.h"
#include "support/Bag.h"
#include "support/ComCall.h"

namespace orvelline::test {

using FormFields = std::vector<std::pair<std::string, std::string>>;

void SetReport(ISorvaneReportServerControl& control, StringView report);
ComPtr<IReportDocument> OpenDocument(StringView report);
// The sink stays connected for the life of the control.
void Listen(ISorvaneReportServerControl& control, const GUID& events, EventHandler handler);
// Nothing when the page has no form.
std::optional<std::string> ViewStateOf(const std::string& page);
// The page as a visitor sees it, without what differs from one request to the next however alike they are: the sealed
// view state and the names of the pictures.
std::string ComparablePage(const std::string& page);

class Visit {
public:
    // Makes the first request. The page script gets each new control, to set it up.
    template <class I, class Script>
    Visit(const Coclass<I>& coclass, Script script, Asking asking = {})
        : Visit(
              [=]() -> ComPtr<ISorvaneReportServerControl> {
                  const ComPtr<I> control = Create(coclass);
                  script(*control);
                  return control;
              },
              std::move(asking)) {}
    Visit(std::function<ComPtr<ISorvaneReportServerControl>()> page, Asking asking);
    // Makes no request: the visitor comes back with a view state of an earlier visit, in a new session.
    Visit(std::function<ComPtr<ISorvaneReportServerControl>()> page, Asking asking, std::string viewState);

    // Follows a link, with no view state.
    Visit& get(const std::string& query = {});
    // Fires an event of the control, as the post-back script does.
    Visit& post(const std::string& argument, FormFields fields = {});
    // Fires it as the last page would: a phone's page has links in place of a form.
    Visit& fire(const std::string& argument, FormFields fields = {});

    // Of the last request: what ProcessHttpRequest answered, and the descriptions of its error records, outermost
    // first.
    HRESULT result() const { return result_; }
    const std::string& error() const { return error_; }
    const Exchange& exchange() const { return *exchange_; }
    const std::string& body() const { return exchange_->body(); }
    template <class I = ISorvaneReportServerControl>
    ComPtr<I> control() const {
        return Query<I>(control_);
    }

    // What the next post will carry. A response without a form, such as a download, leaves it as it was.
    std::string& viewState() { return viewState_; }
    Bag state() const;

private:
    Visit& send(Asking asking, const std::optional<FormFields>& form);

    std::function<ComPtr<ISorvaneReportServerControl>()> page_;
    Asking asking_;
    std::optional<Exchange> exchange_;
    ComPtr<ISorvaneReportServerControl> control_;
    HRESULT result_ = S_OK;
    std::string error_;
    std::string viewState_;
};

}  // namespace orvelline::test
