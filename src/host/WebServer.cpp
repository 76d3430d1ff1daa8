#include "host/WebServer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>

#include <httplib.h>
#include <malloc.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include "host/MemoryMark.h"
#include "host/RequestReader.h"
#include "host/Site.h"
#include "host/WorkerPool.h"

namespace orvelline::host {
namespace {

using namespace std::chrono_literals;

constexpr auto kIdleStep = 50ms;
// A browser that loads a page sends its next request on the connection at once. Waiting that long for it costs less
// than handing the connection to the reader and back.
constexpr auto kNextRequestAtOnce = 2ms;
// What all the requests being read may hold at once: sixteen of the largest forms.
constexpr size_t kMostHeld = 16 * kLargestBody;
// A request or an answer this large took memory that few requests need, such as a long form or an export.
constexpr size_t kLargeMessage = size_t{1} << 18;

// The library would compress each answer, slowly, and cut ranges out of a page's. The reader has told the client to
// go on already, and has found where the body ends.
void Simplify(httplib::Request& request) {
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Expect");
    request.ranges.clear();
    if (!request.has_header("Transfer-Encoding") && !request.has_header("Content-Length")) {
        request.set_header("Content-Length", "0");
    }
}

RequestData DataOf(const httplib::Request& request, std::string body) {
    const size_t mark = request.target.find('?');
    std::string host = request.has_header("Host") ? request.get_header_value("Host") : request.local_addr;
    if (const size_t colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) host.resize(colon);
    return {
        .method = request.method,
        .path = PercentDecode(request.target.substr(0, mark)),
        .query = mark == request.target.npos ? "" : request.target.substr(mark + 1),
        .body = std::move(body),
        .headers = {request.headers.begin(), request.headers.end()},
        .variables = {{"LOCAL_ADDR", request.local_addr},
                      {"REMOTE_ADDR", request.remote_addr},
                      {"SERVER_NAME", host},
                      {"SERVER_PORT", std::to_string(request.local_port)},
                      {"SERVER_PROTOCOL", request.version}},
    };
}

// Whether the thread's last answer was large. Its buffers are freed only once the library has sent it.
thread_local bool answeredLarge = false;

size_t ResidentBytes() {
    long pages = 0;
    if (FILE* status = std::fopen("/proc/self/statm", "r")) {
        long size = 0;
        if (std::fscanf(status, "%ld %ld", &size, &pages) != 2) pages = 0;
        std::fclose(status);
    }
    return static_cast<size_t>(pages) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// After a large request or answer, once its buffers are freed: the free memory of every arena goes back to the system
// when the host holds markedly more than it needs. Small answers leave the arenas as they are, and so stay quick.
void GiveMemoryBackIfWorthIt(bool alone) {
    static std::mutex giving;
    static MemoryMark mark;
    const std::unique_lock<std::mutex> lock(giving, std::try_to_lock);
    if (!lock.owns_lock()) return;  // another worker is at it
    if (!mark.worthGivingBack(ResidentBytes(), alone)) return;
    malloc_trim(0);
    mark.given(ResidentBytes());
}

void Send(ResponseData answer, httplib::Response& response) {
    answeredLarge = answer.body.size() >= kLargeMessage;
    response.status = answer.status;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
    // Only we know how the body is framed.
    response.headers.erase("Content-Length");
    response.headers.erase("Transfer-Encoding");
    response.headers.emplace("Content-Type", answer.contentType.value_or(""));
    response.body = std::move(answer.body);
}

void AddressOf(int (*name)(int, sockaddr*, socklen_t*), int socket, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    if (getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::atoi(service);
    }
}

// A request that has come whole, and its connection for the answer. Nothing past the request is read, so what
// follows it stays for the next.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int socket, std::string_view request, std::chrono::milliseconds writeTimeout)
        : socket_(socket), request_(request), writeTimeout_(writeTimeout) {}

    bool is_readable() const override { return !request_.empty(); }
    bool is_writable() const override {
        pollfd writable{socket_, POLLOUT, 0};
        return poll(&writable, 1, static_cast<int>(writeTimeout_.count())) > 0 && writable.revents == POLLOUT;
    }
    ssize_t read(char* to, size_t size) override {
        size = std::min(size, request_.size());
        std::memcpy(to, request_.data(), size);
        request_.remove_prefix(size);
        return static_cast<ssize_t>(size);
    }
    ssize_t write(const char* from, size_t size) override {
        if (!firstSent_) firstSent_ = std::chrono::steady_clock::now();
        return is_writable() ? send(socket_, from, size, MSG_NOSIGNAL) : -1;
    }
    // When the answer began to go out, if it did.
    std::optional<std::chrono::steady_clock::time_point> firstSent() const { return firstSent_; }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AddressOf(getpeername, socket_, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(getsockname, socket_, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    int socket_;
    std::string_view request_;
    std::chrono::milliseconds writeTimeout_;
    std::optional<std::chrono::steady_clock::time_point> firstSent_;
};

// The requests being served, by the time each began.
class Crowd {
public:
    using Clock = std::chrono::steady_clock;

    Clock::time_point join() {
        const std::lock_guard lock(mutex_);
        return *begun_.insert(Clock::now());
    }
    // Whether a request that is still being served began before `since`. One that began later may be the next of a
    // visitor who had the answer, which does not make a crowd.
    bool leave(Clock::time_point begun, Clock::time_point since) {
        const std::lock_guard lock(mutex_);
        begun_.erase(begun_.find(begun));
        return !begun_.empty() && *begun_.begin() < since;
    }

private:
    std::mutex mutex_;
    std::multiset<Clock::time_point> begun_;
};

}  // namespace

class WebServer::Listener final : public httplib::Server {
public:
    Listener(Site& site, ConnectionLimits limits) : site_(site), limits_(limits) {
        new_task_queue = [this] { return (connections_ = new Connections(*this)); };
        set_idle_interval(kIdleStep);
        set_tcp_nodelay(true);
        set_payload_max_length(kLargestBody);
        set_keep_alive_max_count(std::numeric_limits<int32_t>::max());
        // The default, SO_REUSEPORT, would let a second host share the port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler([this](const auto& request, auto& response) { return route(request, response); });
        // Only a handler that reads for itself may take a form of more than 8 KB.
        Post("[^]*", [this](const httplib::Request& request, httplib::Response& response,
                            const httplib::ContentReader& read) { Send(post(request, response, read), response); });
        set_exception_handler(
            [](const auto&, auto& response, auto) { Send(PlainAnswer(500, "The host failed"), response); });
    }

    // The library's queue holds five connections, fewer than one browser opens.
    void lengthenQueue() { ::listen(svr_sock_, SOMAXCONN); }
    void askToStop() { stopping_ = true; }

private:
    // The accepting thread calls all of these, so a stop cannot come before the server runs. A new connection goes
    // to the reader at once, and a worker serves each request that has come whole.
    class Connections final : public httplib::TaskQueue {
    public:
        explicit Connections(Listener& listener)
            : listener_(listener),
              workers_(listener.limits_.workers),
              reader_({listener.limits_.requestDeadline, listener.limits_.longestIdle, kLargestBody, kMostHeld},
                      [this](RequestReader::Request request) {
                          workers_.enqueue([this, request = std::move(request)]() mutable {
                              listener_.serve(std::move(request), reader_);
                          });
                      }) {}

        // The library's task of a connection only hands it to the reader.
        void enqueue(std::function<void()> connection) override {
            connection();
            on_idle();
        }
        void shutdown() override {
            reader_.stop();
            workers_.shutdown();
        }
        void on_idle() override {
            if (listener_.stopping_ && listener_.svr_sock_ != INVALID_SOCKET) listener_.stop();
        }
        RequestReader& reader() { return reader_; }

    private:
        Listener& listener_;
        WorkerPool workers_;
        RequestReader reader_;
    };

    HandlerResponse route(const httplib::Request& request, httplib::Response& response) {
        constexpr size_t kLongestPath = 1024;  // The library's pattern matching recurses for each character.
        if (request.path.size() > kLongestPath) {
            Send(PlainAnswer(404, "Not found"), response);
        } else if (request.method == "GET" || request.method == "HEAD") {
            Send(site_.answer(DataOf(request, {})), response);
        } else if (request.method == "POST") {
            return HandlerResponse::Unhandled;
        } else {
            Send(PlainAnswer(405, "Method not allowed"), response);
            response.set_header("Allow", "GET, HEAD, POST");
        }
        return HandlerResponse::Handled;
    }

    ResponseData post(const httplib::Request& request, const httplib::Response& response,
                      const httplib::ContentReader& read) {
        if (request.is_multipart_form_data()) return PlainAnswer(415, "Multipart forms are not supported");
        std::string body;
        const bool whole = read([&](const char* bytes, size_t size) {
            body.append(bytes, size);
            return body.size() <= kLargestBody;
        });
        if (whole) return site_.answer(DataOf(request, std::move(body)));
        if (response.status != 413 && body.size() <= kLargestBody) return PlainAnswer(400, "The body cannot be read");
        return PlainAnswer(413, "The body is larger than " + std::to_string(kLargestBody) + " bytes");
    }

    // On a worker. The connection goes back to the reader for its next request, unless that comes at once.
    void serve(RequestReader::Request request, RequestReader& reader) {
        for (;;) {
            std::optional<std::string> next = answer(request);
            if (!next) {
                CloseConnection(request.socket);
                return;
            }
            const std::optional<size_t> size =
                RequestReader::RequestAtOnce(request.socket, *next, kLargestBody, kNextRequestAtOnce);
            if (!size) {
                reader.add(request.socket, std::move(*next));
                return;
            }
            request = {request.socket, std::move(*next), *size};
        }
    }

    // What has come after the request, unless the connection is to end.
    std::optional<std::string> answer(RequestReader::Request& request) {
        const auto begun = crowd_.join();
        ConnectionStream stream(request.socket, std::string_view(request.bytes).substr(0, request.size),
                                std::chrono::seconds(write_timeout_sec_));
        bool closed = false;
        const bool answered = process_request(stream, stopping_, closed, Simplify);
        const bool alone = !crowd_.leave(begun, stream.firstSent().value_or(Crowd::Clock::now()));
        std::optional<std::string> next;
        if (answered && !closed && !stopping_) next = request.bytes.substr(request.size);
        const bool large = std::exchange(answeredLarge, false) || request.size >= kLargeMessage;
        std::string().swap(request.bytes);
        if (large) GiveMemoryBackIfWorthIt(alone);
        return next;
    }

    bool process_and_close_socket(socket_t socket) override {
        connections_->reader().add(socket);
        return true;
    }

    Site& site_;
    const ConnectionLimits limits_;
    Connections* connections_ = nullptr;  // the library's, while it runs
    std::atomic<bool> stopping_ = false;
    Crowd crowd_;
};

WebServer::WebServer(Site& site, const std::string& address, int port, ConnectionLimits limits)
    : listener_(std::make_unique<Listener>(site, limits)) {
    const int bound = port == 0                                ? listener_->bind_to_any_port(address)
                      : listener_->bind_to_port(address, port) ? port
                                                               : -1;
    if (bound < 0) {
        throw std::runtime_error("cannot listen on " + address + ", port " + std::to_string(port) +
                                 ": the port is taken or reserved, or the address is not this machine's");
    }
    listener_->lengthenQueue();
    url_ = "http://" + (address.find(':') == address.npos ? address : '[' + address + ']') + ':' +
           std::to_string(bound) + '/';
}

WebServer::~WebServer() = default;

void WebServer::run() {
    if (!listener_->listen_after_bind()) throw std::runtime_error("cannot accept connections on " + url_);
}

void WebServer::stop() { listener_->askToStop(); }

}  // namespace orvelline::host
