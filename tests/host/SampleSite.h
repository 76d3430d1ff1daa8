// The sample site through the web server, as a visitor's client walks it.
#pragma once

#include "harness/DeviceMarkup.h"
#include "harness/Expect.h"
#include "harness/ServedSite.h"
#include "harness/Visit.h"

namespace orvelline::host {

// The status and the body of what a client that keeps its cookie gets, which must be a page of the client's own kind.
inline std::string Follow(httplib::Client& client, httplib::Headers& headers, const std::string& path) {
    const auto answer = client.Get(path.c_str(), headers);
    if (!answer) return "no answer";
    test::KeepCookie(answer, headers);
    const auto accept = headers.find("Accept");
    const std::string kind =
        test::MarkupKind(headers.find("User-Agent")->second, accept == headers.end() ? "" : accept->second,
                         answer->get_header_value("Content-Type"));
    EXPECT_EQ(test::PageFaults(kind, answer->body), "") << path;
    return std::to_string(answer->status) + " " + answer->body;
}

// A client that keeps its cookie, and sends the Accept header given, if any.
class Samples {
protected:
    explicit Samples(const char* userAgent, const char* accept = "") : userAgent_(userAgent) {
        if (*accept) headers_.emplace("Accept", accept);
    }

    std::string follow(const std::string& path) { return Follow(client_, headers_, path); }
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
    test::ServedSite site_{test::ProjectPath(u"samples/site"), [this](auto& line) { log_ += line; }};
    httplib::Client client_{"127.0.0.1", site_.port()};
    const char* userAgent_;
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
