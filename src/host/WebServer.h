// Puts a site on a TCP port.
#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace orvelline::host {

class Site;

// Generous, because one form field holds the view state of every control on a page.
inline constexpr size_t kLargestBody = size_t{16} * 1024 * 1024;

// What a connection may take of the host.
struct ConnectionLimits {
    // For a request's whole header and body, from its first byte: enough for a large form on a slow network.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(30);
    // Between one request of a connection and the next.
    std::chrono::milliseconds longestIdle = std::chrono::seconds(5);
    // The requests being served at once. A connection holds a worker only while its answer is made and sent.
    size_t workers = 64;
};

class WebServer {
public:
    // Port 0 picks a free one. Throws std::runtime_error when it cannot listen.
    WebServer(Site& site, const std::string& address, int port, ConnectionLimits limits = {});
    ~WebServer();

    // As in "http://127.0.0.1:8080/".
    const std::string& url() const { return url_; }
    // Serves until it is stopped, and then finishes the requests that have begun.
    void run();
    // From any thread, and even before it runs.
    void stop();

private:
    class Listener;

    std::unique_ptr<Listener> listener_;
    std::string url_;
};

}  // namespace orvelline::host
