// One request, its response and a session, with no web server:
//
//     Exchange exchange({.language = "de", .form = EncodeForm({{"name", "Ann"}})});
//     control->ProcessHttpRequest(exchange.request(), exchange.response(), exchange.sessionArgument());
//     EXPECT_THAT(exchange.body(), HasSubstr("Ann"));
#pragma once

#include "host/asp/Request.h"
#include "host/asp/Response.h"
#include "host/asp/Session.h"

namespace orvelline::test {

inline constexpr char kDesktopBrowser[] =
    "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Safari/537.36";

// All texts are UTF-8. An empty header is not sent.
struct Asking {
    std::string userAgent = kDesktopBrowser;
    std::string language = "en-us";
    std::string accept = "text/html, */*";
    std::string path = "/report.asp";
    std::string query;
    std::optional<std::string> form;               // Encoded. With a form the request is a POST.
    std::map<std::string, std::string> variables;  // Server variables to add or replace.
    ComPtr<host::Session> session;                 // An earlier exchange's; a new one otherwise.
};

// As a browser encodes a form or a query.
std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields);
// The form of a post-back of an event to the control of that name, from a page with that view state.
std::string EventForm(const std::string& target, const std::string& argument, const std::string& viewState);

class Exchange {
public:
    Exchange() : Exchange(Asking()) {}
    explicit Exchange(const Asking& asking);

    IRequest* request() const { return request_.get(); }
    IResponse* response() const { return response_.get(); }
    const ComPtr<host::Session>& session() const { return session_; }
    // The session as a script passes it; valid as long as the exchange.
    const VARIANT& sessionArgument() const { return sessionArgument_.get(); }

    const std::string& body() const { return response_->data().body; }
    int status() const { return response_->data().status; }
    // Empty when none was set.
    std::string contentType() const { return response_->data().contentType.value_or(""); }
    const auto& headers() const { return response_->data().headers; }
    // The first header of that name, in any case.
    std::optional<std::string> header(std::string_view name) const;

private:
    ComPtr<host::Request> request_;
    ComPtr<host::Response> response_;
    ComPtr<host::Session> session_;
    Variant sessionArgument_;
};

}  // namespace orvelline::test
