#pragma once

#include "device/network.hpp"
#include "device/pushService.hpp"

#include <vector>

namespace driver {

/// A network and a push service that go nowhere, and answer when they are told to.
class FakeNetwork : public device::Network, public device::PushService {
public:
    FakeNetwork(bool online, std::function<void(const device::Request&)> onRequest)
        : online_(online), onRequest_(std::move(onRequest))
    {
    }

    /// Ends every probe, and those that their handlers start.
    void endProbes();
    /// Answers every open request.
    void answer(const device::Answer& answer);
    /// It is lost unless the app has registered and listens.
    void deliver(const device::Notification& notification) const;

    void send(const device::Request& request, AnswerHandler onAnswer) override;
    void probe(const std::string& host, ProbeHandler onResult) override;
    void registerForPush() override { isRegistered_ = true; }
    void setListener(Listener listener) override { listener_ = std::move(listener); }

private:
    bool online_;
    std::function<void(const device::Request&)> onRequest_;
    std::vector<AnswerHandler> requests_;
    std::vector<ProbeHandler> probes_;
    Listener listener_;
    bool isRegistered_ = false;
};

} // namespace driver
