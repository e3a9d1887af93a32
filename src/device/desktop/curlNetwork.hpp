#pragma once

#include "device/log.hpp"
#include "device/network.hpp"

#include <chrono>
#include <memory>
#include <vector>

namespace device {

/// The network through libcurl's multi interface. libcurl is not loaded until there is an address to reach.
class CurlNetwork : public Network {
public:
    static constexpr std::size_t longestAnswer = 16'384;

    explicit CurlNetwork(Log& log, std::chrono::milliseconds requestTimeLimit = std::chrono::seconds(20));
    ~CurlNetwork() override;

    void send(const Request& request, AnswerHandler onAnswer) override;
    void probe(const std::string& host, ProbeHandler onResult) override;

    /// Moves every transfer on without waiting, and runs the handlers of those that have ended.
    void poll();

private:
    struct Client;
    struct Transfer;

    /// Null, with the failure on its way to the handler, where no transfer can be made to the address.
    Transfer* start(const std::string& url, std::chrono::milliseconds timeLimit,
                    std::function<void(bool completed, const Answer&)> onEnd);
    void collectEnded();

    Log& log_;
    std::chrono::milliseconds requestTimeLimit_;
    std::unique_ptr<Client> client_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::function<void()>> dueHandlers_;
};

} // namespace device
