/*
 * Serves HTTP on loopback without a thread: each poll accepts at most one connection and then
 * moves every open one a step forward. A connection gathers bytes until its request is whole,
 * records it, takes a copy of the current reply and sends that over as many polls as it needs. No
 * socket call waits, so a client on the same thread can run between polls.
 */
#include "device/loopbackServer.hpp"

#include <arpa/inet.h>
#include <array>
#include <system_error>
#include <unistd.h>

namespace tests {
namespace {

// The body starts 4 bytes after headersEnd, so with headersEnd at 60 and a Content-Length of 5 the
// request is whole at 69 bytes. A missing header is npos, which fails the comparison and counts as
// length 0.
bool isWhole(const std::string& request)
{
    const std::string lengthHeader = "Content-Length: ";
    const std::size_t headersEnd = request.find("\r\n\r\n");
    if (headersEnd == std::string::npos)
        return false;
    const std::size_t header = request.find(lengthHeader);
    const std::size_t length =
        header < headersEnd ? std::stoul(request.substr(header + lengthHeader.size())) : 0;
    return request.size() >= headersEnd + 4 + length;
}

} // namespace

LoopbackServer::LoopbackServer() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The port is left at 0, so the system picks a free one, and getsockname reads it back.
    if (bind(socket_, generic, size) != 0 || listen(socket_, 8) != 0 ||
        getsockname(socket_, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    host_ = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // Keeps a proxy set in the environment from taking the requests meant for this server.
    setenv("no_proxy", "127.0.0.1", 1);
}

LoopbackServer::~LoopbackServer()
{
    for (const Connection& connection : connections_)
        close(connection.socket);
    close(socket_);
}

void LoopbackServer::poll()
{
    if (const int accepted = accept4(socket_, nullptr, nullptr, SOCK_NONBLOCK); accepted >= 0)
        connections_.push_back({accepted});
    for (Connection& connection : connections_)
        serve(connection);
}

void LoopbackServer::serve(Connection& connection)
{
    std::array<char, 4096> buffer{};
    if (const auto count = read(connection.socket, buffer.data(), buffer.size()); count > 0) {
        connection.received.append(buffer.data(), count);
        if (isWhole(connection.received)) {
            requests.push_back(connection.received);
            connection.unsent = reply;
        }
    }
    // An unset reply leaves the connection open in silence, while an empty string closes it at
    // once without a byte.
    if (!connection.unsent)
        return;
    std::string& unsent = *connection.unsent;
    // send may take just a part, and the rest waits for the next poll. MSG_NOSIGNAL turns a
    // vanished client into an error instead of a signal that ends the process.
    if (const auto count = send(connection.socket, unsent.data(), unsent.size(), MSG_NOSIGNAL); count > 0)
        unsent.erase(0, count);
    if (unsent.empty())
        shutdown(connection.socket, SHUT_WR);
}

} // namespace tests
