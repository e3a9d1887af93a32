#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tests {

/// A web server on a free port of this machine, which does its work only when it is polled.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// With its port.
    const std::string& host() const { return host_; }
    void poll();

    /// Sent for each whole request, before the connection is closed. Without one the server hangs.
    std::optional<std::string> reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    /// As they arrived, headers and all.
    std::vector<std::string> requests;

private:
    struct Connection {
        int socket;
        std::string received;
        std::optional<std::string> unsent;
    };

    void serve(Connection& connection);

    int socket_;
    std::string host_;
    std::vector<Connection> connections_;
};

} // namespace tests
