/*
 * Holds the app's requests and probes open until the driver ends them, with one answer for all of
 * them.
 */
#include "driver/fakeNetwork.hpp"

#include <utility>

namespace driver {

void FakeNetwork::endProbes()
{
    while (!probes_.empty())
        for (const auto& onResult : std::exchange(probes_, {}))
            onResult(online_);
}

void FakeNetwork::answer(const device::Answer& answer)
{
    // Taken out first, so a request that a handler sends waits for the next answer, while
    // endProbes goes round again.
    for (const auto& onAnswer : std::exchange(requests_, {}))
        onAnswer(answer);
}

void FakeNetwork::deliver(const device::Notification& notification) const
{
    if (isRegistered_ && listener_)
        listener_(notification);
}

void FakeNetwork::send(const device::Request& request, AnswerHandler onAnswer)
{
    onRequest_(request);
    requests_.push_back(std::move(onAnswer));
}

void FakeNetwork::probe(const std::string& /*host*/, ProbeHandler onResult)
{
    probes_.push_back(std::move(onResult));
}

} // namespace driver
