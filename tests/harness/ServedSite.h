// The development web server on a free port of this machine, and what a client that keeps its cookie does. For the
// tests and figures that link the host.
#pragma once

#include <functional>
#include <thread>

#include <httplib.h>

#include "harness/Servers.h"
#include "host/Site.h"
#include "host/WebServer.h"

namespace orvelline::test {

// Keeps the session's cookie that the answer sets, for the requests that follow, as a browser does.
inline void KeepCookie(const httplib::Result& answer, httplib::Headers& headers) {
    if (!answer) return;
    if (const std::string cookie = answer->get_header_value("Set-Cookie"); !cookie.empty()) {
        headers.emplace("Cookie", cookie.substr(0, cookie.find(';')));
    }
}

// Serves a folder of pages, and the viewers' web files, for as long as it lives.
class ServedSite {
public:
    ServedSite(const String& pages, std::function<void(const std::string&)> log)
        : site_(host::Folder(ToNarrow(pages)), host::Folder(ToNarrow(ProjectPath(u"web"))), std::move(log)) {}
    ~ServedSite() {
        server_.stop();
        serving_.join();
    }

    // The port of "http://127.0.0.1:PORT/".
    int port() const { return std::stoi(server_.url().substr(server_.url().rfind(':') + 1)); }

private:
    host::Site site_;
    host::WebServer server_{site_, "127.0.0.1", 0};
    std::thread serving_{[this] { server_.run(); }};
};

}  // namespace orvelline::test
