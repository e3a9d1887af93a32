/*
 * Sends requests and probes hosts without blocking the frame. start hands a transfer to libcurl's
 * multi handle, and each poll moves the transfers on, turns the ended ones into due handlers and
 * runs those. Failures that need no network take the same queue, so a handler never runs inside
 * send or probe.
 */
#include "device/desktop/curlNetwork.hpp"

#include "device/desktop/curlLibrary.hpp"

#include <algorithm>
#include <utility>

namespace device {
namespace {

constexpr std::chrono::seconds probeTimeLimit(3);

/// Left to itself, libcurl takes whatever an address begins with for a host.
bool isWebAddress(const std::string& url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

/// Taking less than was offered makes libcurl end the transfer.
std::size_t keepText(char* bytes, std::size_t /*one*/, std::size_t count, void* destination)
{
    auto& text = *static_cast<std::string*>(destination);
    // With 16,000 bytes held and 1,000 offered, 384 are taken. libcurl then reports a write error,
    // which collectEnded counts as a completed answer.
    const std::size_t taken = std::min(count, CurlNetwork::longestAnswer - text.size());
    text.append(bytes, taken);
    return taken;
}

} // namespace

struct CurlNetwork::Client {
    explicit Client(const CurlLibrary& library) : curl(library) {}

    // Must stay above `multi`, whose initialiser calls through it.
    CurlLibrary curl;
    std::unique_ptr<CURLM, decltype(curl.multiCleanup)> multi{curl.multiInit(), curl.multiCleanup};
};

struct CurlNetwork::Transfer {
    const Client& client;
    std::function<void(bool completed, const Answer&)> onEnd;
    std::string text;
    CURL* easy = client.curl.easyInit();

    Transfer(const Client& owner, decltype(onEnd) handler) : client(owner), onEnd(std::move(handler)) {}

    ~Transfer()
    {
        // libcurl wants an easy handle out of its multi handle before it is cleaned up. The client
        // must therefore outlive its transfers.
        client.curl.multiRemoveHandle(client.multi.get(), easy);
        client.curl.easyCleanup(easy);
    }

    // easySetopt is variadic and converts nothing, so numbers must arrive as long: hence 1L and
    // the casts at the calls.
    void set(CURLoption option, auto value) const { client.curl.easySetopt(easy, option, value); }

    int status() const
    {
        long code = 0;
        client.curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &code);
        return static_cast<int>(code);
    }
};

CurlNetwork::CurlNetwork(Log& log, std::chrono::milliseconds requestTimeLimit)
    : log_(log), requestTimeLimit_(requestTimeLimit)
{
}

// Defined here, where Client and Transfer are complete. transfers_ is declared after client_ and
// so is destroyed before it, as ~Transfer needs.
CurlNetwork::~CurlNetwork() = default;

void CurlNetwork::send(const Request& request, AnswerHandler onAnswer)
{
    const Transfer* transfer = start(
        request.url, requestTimeLimit_,
        [onAnswer = std::move(onAnswer)](bool /*completed*/, const Answer& answer) { onAnswer(answer); });
    // The transfer does not run until poll calls multiPerform, so its options can still be set
    // here.
    if (transfer != nullptr && request.method == "POST") {
        // The size has to come before the copy, which would otherwise stop at the first zero byte.
        // Copying matters because the request may be gone by the next poll.
        transfer->set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        transfer->set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
}

void CurlNetwork::probe(const std::string& host, ProbeHandler onResult)
{
    // An empty host gives an address that start rejects, so the handler hears false.
    const Transfer* transfer = start(
        host.empty() ? "" : "http://" + host, probeTimeLimit,
        [onResult = std::move(onResult)](bool completed, const Answer& /*answer*/) { onResult(completed); });
    if (transfer != nullptr)
        transfer->set(CURLOPT_CONNECT_ONLY, 1L);
}

void CurlNetwork::poll()
{
    if (!transfers_.empty())
        collectEnded();
    // Emptying the queue first lets a handler call send or probe, which may add to it; such
    // additions wait for the next poll.
    for (const auto& handler : std::exchange(dueHandlers_, {}))
        handler();
}

CurlNetwork::Transfer* CurlNetwork::start(const std::string& url, std::chrono::milliseconds timeLimit,
                                          std::function<void(bool completed, const Answer&)> onEnd)
{
    // Loaded on the first usable address. After a failure client_ stays null, so the next request
    // tries again.
    if (isWebAddress(url) && !client_) {
        if (const auto curl = CurlLibrary::load())
            client_ = std::make_unique<Client>(*curl);
        else
            log_.write("network: cannot load libcurl");
    }
    if (!isWebAddress(url) || !client_) {
        dueHandlers_.emplace_back(std::bind_front(std::move(onEnd), false, Answer{}));
        return nullptr;
    }

    // Held by pointer because libcurl keeps the address of `text`, which must not move when the
    // vector grows.
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(*client_, std::move(onEnd)));
    transfer.set(CURLOPT_URL, url.c_str());
    transfer.set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
    transfer.set(CURLOPT_WRITEFUNCTION, &keepText);
    transfer.set(CURLOPT_WRITEDATA, &transfer.text);
    transfer.set(CURLOPT_FORBID_REUSE, 1L);
    // Otherwise a transfer that runs out of time waits for its name look-up, and the screen with it.
    transfer.set(CURLOPT_QUICK_EXIT, 1L);
    client_->curl.multiAddHandle(client_->multi.get(), transfer.easy);
    return &transfer;
}

void CurlNetwork::collectEnded()
{
    const CurlLibrary& curl = client_->curl;
    int remaining = 0;
    curl.multiPerform(client_->multi.get(), &remaining);
    while (const CURLMsg* message = curl.multiInfoRead(client_->multi.get(), &remaining)) {
        const auto found = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
        Transfer& transfer = **found;
        // Copied now, because the message does not survive the removal of its handle in the erase
        // below.
        const CURLcode result = message->data.result;
        const bool wasCutShort = result == CURLE_WRITE_ERROR;
        const bool completed = result == CURLE_OK || wasCutShort;
        if (!completed)
            log_.write(std::string("network: ") + curl.easyStrerror(result));
        // The handler is moved out and the text copied before erase destroys the transfer. Status
        // 0 stands for no answer.
        dueHandlers_.emplace_back(std::bind_front(std::move(transfer.onEnd), completed,
                                                  Answer{completed ? transfer.status() : 0, transfer.text}));
        transfers_.erase(found);
    }
}

} // namespace device
