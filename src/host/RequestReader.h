// Reads each connection's next request whole, on a thread of its own that waits on every connection at once, so that a
// client that sends slowly holds no worker: a worker gets a request only once all of it has come. A request that is
// not whole by its deadline, or whose framing is not exact, is refused here.
#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace orvelline::host {

// Ends a connection, the client's side too.
void CloseConnection(int socket);
// Adds what has come to the bytes, without waiting. 0 when the client will send no more, below 0 when nothing came.
ssize_t ReceiveSome(int socket, std::string& bytes);

class RequestReader {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        Clock::duration deadline;     // for a request's whole header and body, from its first byte
        Clock::duration longestIdle;  // for a connection between two requests, and after a refusal
        size_t largestBody;
        size_t mostHeld;  // the bytes that all requests being read may hold at once
    };
    // A connection whose next request, of `size` bytes, is whole at the front of what has come.
    struct Request {
        int socket;
        std::string bytes;
        size_t size;
    };

    // On a worker that has just answered: the size of the connection's next request, if it comes whole within
    // `wait`, as when a browser sends its next request at once. Otherwise the connection is for the reader.
    static std::optional<size_t> RequestAtOnce(int socket, std::string& bytes, size_t largestBody,
                                               Clock::duration wait);

    // Each whole request goes to `take`, on the reader's thread, which must hand it on and not wait.
    RequestReader(Limits limits, std::function<void(Request)> take);
    RequestReader(const RequestReader&) = delete;
    ~RequestReader();

    // A new connection, or one that has been answered, with what came after its request.
    void add(int socket, std::string bytes = {});
    // Closes every connection that has no whole request, and from then on each that is added.
    void stop();

private:
    struct Connection;

    void run();
    void receive(Connection& connection);
    void judge(Connection& connection);
    void refuse(Connection& connection, int status, const std::string& reason) const;

    const Limits limits_;
    const std::function<void(Request)> take_;
    const int wake_;
    std::mutex mutex_;
    std::vector<std::pair<int, std::string>> added_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace orvelline::host
