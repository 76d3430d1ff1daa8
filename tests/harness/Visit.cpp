/*
 * Plays a visitor's requests straight into a control's ProcessHttpRequest. Both get and post end
 * in send, which makes a control through page_, runs it on a fresh Exchange and keeps the result,
 * the errors and the view state. The next post carries that view state back, while asking_ holds
 * the session that the requests share.
 */
#include "harness/Visit.h"

#include <regex>

#include "contracts/ExtendedErrorInfo.h"
#include "controls/framework/ViewStateCodec.h"

namespace orvelline::test {
namespace {

// Walks from the outermost record inward, one description to a line; with no record the chain is
// empty.
std::string TakeErrorChain() {
    std::string chain;
    for (auto record = TryQuery<IExtendedErrorRecord>(TakeErrorInfo()); record;
         record = Get(record, &IExtendedErrorRecord::get_InnerRecord)) {
        chain += ToUtf8(Get(record, &IExtendedErrorRecord::get_Description)) + "\n";
    }
    return chain;
}

}  // namespace

void SetReport(ISorvaneReportServerControl& control, StringView report) {
    Call(control, &ISorvaneReportServerControl::put_ReportSource, report);
}

ComPtr<IReportDocument> OpenDocument(StringView report) {
    auto document = Create(coclass::ReportDocument);
    Call(document, &IReportDocument::Open, report);
    return document;
}

void Listen(ISorvaneReportServerControl& control, const GUID& events, EventHandler handler) {
    ComPtr<IConnectionPoint> point;
    CheckHR(Query<IConnectionPointContainer>(&control)->FindConnectionPoint(events, point.put()));
    Get(point, &IConnectionPoint::Advise, MakeEventSink(events, std::move(handler)));
}

std::optional<std::string> ViewStateOf(const std::string& page) {
    constexpr std::string_view kField = "name=\"SorvaneViewState\" value=\"";
    const size_t field = page.find(kField);
    if (field == std::string::npos) return std::nullopt;
    const size_t start = field + kField.size();
    // The value runs up to the next quote: value="abc" gives abc.
    return page.substr(start, page.find('"', start) - start);
}

std::string ComparablePage(const std::string& page) {
    // $1 keeps the field's text up to its value. It is empty where a picture's name matched, so
    // that name goes altogether.
    static const std::regex varying(R"((name="SorvaneViewState"[^>]*value=")[^"]*|\{[0-9A-Fa-f-]{36}\}\.png)");
    return std::regex_replace(page, varying, "$1");
}

Visit::Visit(std::function<ComPtr<ISorvaneReportServerControl>()> page, Asking asking)
    : Visit(std::move(page), std::move(asking), "") {
    // Uses the member, since the parameter was moved from and has no session.
    send(asking_, std::nullopt);
}

Visit::Visit(std::function<ComPtr<ISorvaneReportServerControl>()> page, Asking asking, std::string viewState)
    : page_(std::move(page)), asking_(std::move(asking)), viewState_(std::move(viewState)) {
    // A session that the caller passes in is kept, so two visits can share one.
    if (!asking_.session) asking_.session = Make<host::Session>();
}

Visit& Visit::get(const std::string& query) {
    // The query goes into a copy, so later posts still use the one given at the start.
    Asking asking = asking_;
    asking.query = query;
    return send(std::move(asking), std::nullopt);
}

Visit& Visit::post(const std::string& argument, FormFields fields) {
    fields.emplace_back("SorvaneEventArgument", argument);
    fields.emplace_back("SorvaneViewState", viewState_);
    return send(asking_, fields);
}

Visit& Visit::fire(const std::string& argument, FormFields fields) {
    const size_t index = exchange_ ? body().find("vsIdx=") : std::string::npos;
    if (index == std::string::npos) return post(argument, std::move(fields));
    const std::string target = "SorvaneEventTarget=" + ToUtf8(Get(control_, &ISorvaneServerControl::get_Name)) + '&';
    // Cuts vsIdx out of the last page up to the next ampersand: "vsIdx=3&amp;" gives "vsIdx=3",
    // and the event "tb=next" then follows as "&tb=next&".
    return get(target + body().substr(index, body().find('&', index) - index) + '&' + argument + '&' +
               EncodeForm(fields));
}

Visit& Visit::send(Asking asking, const std::optional<FormFields>& form) {
    control_ = page_();
    if (form) {
        // Read after the page script has run, as the script may set the name.
        const std::string name = ToUtf8(Get(control_, &ISorvaneServerControl::get_Name));
        asking.form = EncodeForm(*form) + "&SorvaneEventTarget=" + name;
    }
    // Destroys the previous exchange, so references from an earlier body() or exchange() end here.
    exchange_.emplace(asking);
    result_ = control_->ProcessHttpRequest(exchange_->request(), exchange_->response(), exchange_->sessionArgument());
    error_ = Failed(result_) ? TakeErrorChain() : "";
    viewState_ = ViewStateOf(body()).value_or(viewState_);
    return *this;
}

Bag Visit::state() const { return DecodeViewState(FromUtf8(viewState_)); }

}  // namespace orvelline::test
