// The host's connections as a client on the network meets them, byte by byte. No verdict depends on speed: the
// deadlines are short, and the waits for an answer long.
#include <regex>
#include <thread>

#include "harness/Expect.h"
#include "harness/RawClient.h"
#include "harness/Servers.h"
#include "host/Site.h"
#include "host/WebServer.h"

namespace orvelline::host {
namespace {

using namespace std::chrono_literals;

// Checks that each request goes out whole.
class Client : public test::RawClient {
public:
    explicit Client(int port) : RawClient(port) { EXPECT_TRUE(connected()); }
    void send(std::string_view bytes) const { EXPECT_TRUE(RawClient::send(bytes)); }
};

// The status and body of each answer, in order.
std::vector<std::string> Answers(const std::string& bytes) {
    static const std::regex kAnswer("HTTP/1\\.1 (\\d+)[^]*?Content-Length: (\\d+)\r\n[^]*?\r\n\r\n");
    std::vector<std::string> answers;
    std::smatch match;
    for (auto at = bytes.cbegin(); std::regex_search(at, bytes.cend(), match, kAnswer);) {
        const auto body = match[0].second;
        const size_t length = std::min<size_t>(std::stoul(match[2]), bytes.cend() - body);
        answers.push_back(match[1].str() + ' ' + std::string(body, body + length));
        at = body + length;
    }
    return answers;
}

class Connections : public testing::Test {
protected:
    explicit Connections(ConnectionLimits limits = {.requestDeadline = 60s, .workers = 1})
        : server_(site_, "127.0.0.1", 0, limits) {
        pages_.write(u"index.html", "home");
        pages_.write(u"echo.asp", "<%@ Language=JScript %><%= Request.Form('v') %>");
    }
    ~Connections() override {
        server_.stop();
        serving_.join();
    }

    int port() const { return std::stoi(server_.url().substr(server_.url().rfind(':') + 1)); }

    test::ScratchFolder pages_;
    Site site_{Folder(ToNarrow(pages_.path())), Folder(ToNarrow(test::ProjectPath(u"web"))),
               [](auto& line) { ADD_FAILURE() << line; }};
    WebServer server_;
    std::thread serving_{[this] { server_.run(); }};
};

constexpr std::string_view kLastGet = "GET /index.html HTTP/1.1\r\nConnection: close\r\n\r\n";

// With one worker: clients that send part of a request hold none, and can still finish it.
TEST_F(Connections, GiveAWorkerOnlyToAWholeRequest) {
    const Client header(port());
    header.send("GET /index.html HTTP/1.1\r\nConn");
    const Client body(port());
    body.send(
        "POST /echo.asp HTTP/1.1\r\nContent-Length: 5\r\nContent-Type: application/x-www-form-urlencoded\r\n\r\nv=");

    const Client other(port());
    other.send(kLastGet);
    EXPECT_EQ(Answers(other.answers()), std::vector<std::string>{"200 home"});

    header.send("ection: close\r\n\r\n");
    body.send("abc");
    EXPECT_EQ(Answers(header.answers()), std::vector<std::string>{"200 home"});
    body.send(kLastGet);
    EXPECT_EQ(Answers(body.answers()), (std::vector<std::string>{"200 abc", "200 home"}));
}

// Requests that come in one write, or before the answer to the one before: each is answered, in order.
TEST_F(Connections, AnswerRequestsThatComeAtOnceInOrder) {
    const Client client(port());
    client.send(
        "GET /echo.asp HTTP/1.1\r\n\r\nPOST /echo.asp HTTP/1.1\r\nContent-Length: 3\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n\r\nv=1GET /missing HTTP/1.1\r\n\r\n" +
        std::string(kLastGet));
    EXPECT_EQ(Answers(client.answers()), (std::vector<std::string>{"200 ", "200 1", "404 Not found\n", "200 home"}));
}

TEST_F(Connections, RefuseWhatTheyCannotFrameAndClose) {
    const std::pair<const char*, const char*> cases[] = {
        {"POST /echo.asp HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nv=12",
         "400 The request gives two lengths\n"},
        {"POST /echo.asp HTTP/1.1\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
         "400 The request gives both a length and a transfer coding\n"},
        {"POST /echo.asp HTTP/1.1\r\nContent-Length: -3\r\n\r\nv=1", "400 The request's length is not a number\n"},
    };
    for (const auto& [request, answer] : cases) {
        const Client client(port());
        client.send(std::string(request) + std::string(kLastGet));
        EXPECT_EQ(Answers(client.answers()), std::vector<std::string>{answer}) << request;
    }
}

TEST_F(Connections, TellAClientThatWaitsToSendItsBody) {
    const Client client(port());
    client.send(
        "POST /echo.asp HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\nConnection: close\r\n"
        "Content-Type: application/x-www-form-urlencoded\r\n\r\n");
    EXPECT_EQ(client.take(25), "HTTP/1.1 100 Continue\r\n\r\n");
    client.send("v=1");
    EXPECT_EQ(Answers(client.answers()), std::vector<std::string>{"200 1"});
}

class Deadlines : public Connections {
protected:
    Deadlines() : Connections({.requestDeadline = 100ms, .longestIdle = 100ms, .workers = 1}) {}
};

// A client that sends slowly, or nothing at all, loses its connection once its time is up, whatever it sends then.
TEST_F(Deadlines, EndRequestsThatDoNotComeWholeInTime) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"", {}},
        {"GET /index.html HTTP/1.1\r\n", {"408 The request did not come whole in time\n"}},
        {"POST /echo.asp HTTP/1.1\r\nContent-Length: 3\r\n\r\nv=", {"408 The request did not come whole in time\n"}},
        {"GET /index.html HTTP/1.1\r\n\r\n", {"200 home"}},
    };
    for (const auto& [request, answers] : cases) {
        const Client client(port());
        client.send(request);
        EXPECT_EQ(Answers(client.answers()), answers) << request;
    }
}

}  // namespace
}  // namespace orvelline::host
