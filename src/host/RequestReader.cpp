#include "host/RequestReader.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "host/RequestFrame.h"

namespace orvelline::host {
namespace {

using namespace std::chrono_literals;

// Deadlines are looked at this often, and no more exactly.
constexpr auto kStep = 50ms;
constexpr size_t kReadSize = size_t{64} * 1024;

const char* StatusText(int status) {
    switch (status) {
        case 408: return "Request Timeout";
        case 413: return "Payload Too Large";
        case 431: return "Request Header Fields Too Large";
        case 501: return "Not Implemented";
        default: return "Bad Request";
    }
}

// A small answer, which the socket's buffer takes at once. The connection ends after it: after a request that it could
// not read whole, the host cannot tell where the next would begin.
void SendRefusal(int socket, int status, const std::string& reason) {
    const std::string body = reason + '\n';
    const std::string answer =
        "HTTP/1.1 " + std::to_string(status) + ' ' + StatusText(status) +
        "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    [[maybe_unused]] const ssize_t sent = send(socket, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    shutdown(socket, SHUT_WR);
}

}  // namespace

void CloseConnection(int socket) {
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

ssize_t ReceiveSome(int socket, std::string& bytes) {
    const size_t had = bytes.size();
    bytes.resize(had + kReadSize);
    const ssize_t got = recv(socket, bytes.data() + had, kReadSize, MSG_DONTWAIT);
    bytes.resize(had + std::max<ssize_t>(got, 0));
    if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return 0;
    return got;
}

std::optional<size_t> RequestReader::RequestAtOnce(int socket, std::string& bytes, size_t largestBody,
                                                   Clock::duration wait) {
    RequestFrame frame(largestBody);
    const auto until = Clock::now() + wait;
    for (;;) {
        const RequestFrame::State state = frame.update(bytes);
        if (state == RequestFrame::State::Complete) return frame.size();
        // The reader answers a request that it refuses, and tells a client to send its body.
        if (state == RequestFrame::State::Refused || frame.expectsContinue()) return std::nullopt;
        const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - Clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd readable{socket, POLLIN, 0};
        const timespec timeout{.tv_sec = left.count() / 1'000'000'000, .tv_nsec = left.count() % 1'000'000'000};
        if (ppoll(&readable, 1, &timeout, nullptr) <= 0 || ReceiveSome(socket, bytes) <= 0) return std::nullopt;
    }
}

struct RequestReader::Connection {
    int socket;
    std::string bytes;
    RequestFrame frame;
    Clock::time_point since;                 // when it came, or was answered
    std::optional<Clock::time_point> begun;  // when its request's first byte came
    bool continued = false;                  // whether the client has been told to send its body
    // Once refused. Until then, what the client still sends is read and dropped: a connection closed with bytes
    // unread would be reset, and the client could lose the answer while it sends the rest of its body.
    std::optional<Clock::time_point> closesAt;
};

RequestReader::RequestReader(Limits limits, std::function<void(Request)> take)
    : limits_(limits),
      take_(std::move(take)),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      thread_([this] { run(); }) {}

RequestReader::~RequestReader() {
    stop();
    close(wake_);
}

void RequestReader::add(int socket, std::string bytes) {
    {
        const std::lock_guard lock(mutex_);
        if (!stopping_) {
            added_.emplace_back(socket, std::move(bytes));
            socket = -1;
        }
    }
    if (socket >= 0) CloseConnection(socket);
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
}

void RequestReader::stop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake_, &one, sizeof one);
    if (thread_.joinable()) thread_.join();
}

void RequestReader::run() {
    std::vector<Connection> open;
    std::vector<pollfd> polled;
    for (;;) {
        std::vector<std::pair<int, std::string>> added;
        {
            const std::lock_guard lock(mutex_);
            if (stopping_) break;
            added.swap(added_);
        }
        const auto now = Clock::now();
        for (auto& [socket, bytes] : added) {
            Connection& connection =
                open.emplace_back(Connection{socket, std::move(bytes), RequestFrame(limits_.largestBody), now});
            if (!connection.bytes.empty()) connection.begun = now;
            // What came after the last request may hold the next whole, as when a client sends several at once.
            judge(connection);
        }
        std::erase_if(open, [](const Connection& connection) { return connection.socket < 0; });

        size_t held = 0;
        for (const Connection& connection : open) held += connection.bytes.size();
        // Past the bound, nobody is read until requests are taken or refused; the deadlines go on.
        const short events = held < limits_.mostHeld ? POLLIN : 0;
        polled.assign(1, pollfd{wake_, POLLIN, 0});
        for (const Connection& connection : open) polled.push_back({connection.socket, events, 0});
        if (poll(polled.data(), polled.size(), std::chrono::milliseconds(kStep).count()) > 0) {
            uint64_t count = 0;
            if (polled[0].revents != 0 && read(wake_, &count, sizeof count) < 0) count = 0;
            for (size_t i = 1; i < polled.size(); ++i) {
                if (polled[i].revents != 0) receive(open[i - 1]);
            }
        }

        const auto later = Clock::now();
        for (Connection& connection : open) {
            if (connection.socket < 0) continue;
            if (connection.closesAt) {
                if (later > *connection.closesAt) {
                    CloseConnection(connection.socket);
                    connection.socket = -1;
                }
            } else if (connection.begun && later - *connection.begun > limits_.deadline) {
                refuse(connection, 408, "The request did not come whole in time");
            } else if (!connection.begun && later - connection.since > limits_.longestIdle) {
                CloseConnection(connection.socket);
                connection.socket = -1;
            }
        }
        std::erase_if(open, [](const Connection& connection) { return connection.socket < 0; });
    }

    for (const Connection& connection : open) CloseConnection(connection.socket);
    const std::lock_guard lock(mutex_);
    for (const auto& [socket, bytes] : added_) CloseConnection(socket);
    added_.clear();
}

void RequestReader::receive(Connection& connection) {
    const ssize_t got = ReceiveSome(connection.socket, connection.bytes);
    if (got > 0 && connection.closesAt) connection.bytes.clear();
    if (got < 0 || (got > 0 && connection.closesAt)) return;
    if (got == 0) {
        // The client has gone, or will send no more: what it sent is no whole request.
        CloseConnection(connection.socket);
        connection.socket = -1;
        return;
    }
    if (!connection.begun) connection.begun = Clock::now();
    judge(connection);
}

void RequestReader::judge(Connection& connection) {
    switch (connection.frame.update(connection.bytes)) {
        case RequestFrame::State::Complete:
            take_({connection.socket, std::move(connection.bytes), connection.frame.size()});
            connection.socket = -1;
            return;
        case RequestFrame::State::Refused:
            refuse(connection, connection.frame.status(), connection.frame.reason());
            return;
        case RequestFrame::State::Incomplete:
            if (connection.frame.hasHeader() && connection.frame.expectsContinue() && !connection.continued) {
                constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
                [[maybe_unused]] const ssize_t sent =
                    send(connection.socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                connection.continued = true;
            }
            return;
    }
}

void RequestReader::refuse(Connection& connection, int status, const std::string& reason) const {
    SendRefusal(connection.socket, status, reason);
    std::string().swap(connection.bytes);
    connection.closesAt = Clock::now() + limits_.longestIdle;
}

}  // namespace orvelline::host
