// The sample site through the web server, as a visitor's client walks it.
#pragma once

#include <thread>

#include <httplib.h>

#include "harness/DeviceMarkup.h"
#include "harness/Expect.h"
#include "harness/Servers.h"
#include "harness/Visit.h"
#include "host/Site.h"
#include "host/WebServer.h"

namespace orvelline::host {

// A client that keeps its cookie, and sends the Accept header given, if any.
class Samples {
protected:
    explicit Samples(const char* userAgent, const char* accept = "") : userAgent_(userAgent), accept_(accept) {
        if (*accept) headers_.emplace("Accept", accept);
    }
    ~Samples() {
        server_.stop();
        serving_.join();
    }

    // The status and the body, which is a page of the device's own kind.
    std::string follow(const std::string& path) {
        const auto answer = client_.Get(path.c_str(), headers_);
        if (!answer) return "no answer";
        if (const std::string cookie = answer->get_header_value("Set-Cookie"); !cookie.empty()) {
            headers_.emplace("Cookie", cookie.substr(0, cookie.find(';')));
        }
        const std::string kind = test::MarkupKind(userAgent_, accept_, answer->get_header_value("Content-Type"));
        EXPECT_EQ(test::PageFaults(kind, answer->body), "") << path;
        return std::to_string(answer->status) + " " + answer->body;
    }
    std::string followLink(const std::string& page, const std::string& address, const std::string& text) {
        const std::string query = test::PhoneLinkQuery(page, text);
        EXPECT_NE(query, "") << text;
        return follow(address + "?" + query);
    }
    std::string post(const std::string& path, const std::string& form) {
        const auto answer = client_.Post(path.c_str(), headers_, form, "application/x-www-form-urlencoded");
        return answer ? std::to_string(answer->status) + " " + answer->body : "no answer";
    }

    test::ScopedSetting reports_{u"ReportDirectory", test::ProjectPath(u"samples/reports")};
    std::string log_;
    Site site_{Folder(ToNarrow(test::ProjectPath(u"samples/site"))), Folder(ToNarrow(test::ProjectPath(u"web"))),
               [this](auto& line) { log_ += line; }};
    WebServer server_{site_, "127.0.0.1", 0};
    std::thread serving_{[this] { server_.run(); }};
    httplib::Client client_{"127.0.0.1", std::stoi(server_.url().substr(server_.url().rfind(':') + 1))};
    const char* userAgent_;
    const char* accept_;
    httplib::Headers headers_{{"User-Agent", userAgent_}};
};

class SamplesOnPhones : public Samples, public testing::TestWithParam<const char*> {
protected:
    SamplesOnPhones() : Samples(GetParam()) {}
};

class SamplesOnDesktops : public Samples, public testing::Test {
protected:
    SamplesOnDesktops() : Samples(test::kDesktopBrowser) {}
};

}  // namespace orvelline::host
