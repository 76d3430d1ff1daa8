// A client that sends bytes as they stand, such as part of a request or several at once, and reads what comes back.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace orvelline::test {

class RawClient {
public:
    // To 127.0.0.1. A read waits at most half a minute.
    explicit RawClient(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const timeval wait{.tv_sec = 30, .tv_usec = 0};
        setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    RawClient(const RawClient&) = delete;
    ~RawClient() { close(socket_); }

    bool connected() const { return connected_; }
    bool send(std::string_view bytes) const {
        return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // The next `size` bytes, or fewer if the host ends the connection first.
    std::string take(size_t size) const {
        std::string bytes(size, '\0');
        bytes.resize(std::max<ssize_t>(recv(socket_, bytes.data(), size, MSG_WAITALL), 0));
        return bytes;
    }
    // All that comes until the host ends the connection.
    std::string answers() const {
        std::string all;
        char buffer[4096];
        for (ssize_t got; (got = recv(socket_, buffer, sizeof buffer, 0)) > 0;) all.append(buffer, got);
        return all;
    }

private:
    int socket_;
    bool connected_ = false;
};

}  // namespace orvelline::test
