#pragma once

#include <functional>
#include <string>

namespace device {

struct Request {
    /// "GET" or "POST".
    std::string method;
    std::string url;
    std::string body;
};

struct Answer {
    /// 0 when there was no connection, or no whole answer.
    int status = 0;
    /// Any bytes; a long text is cut short.
    std::string text;

    bool failed() const { return status == 0; }
    bool isSuccess() const { return status >= 200 && status <= 299; }
};

/// No call waits. Each handler runs once, between two frames, so what it refers to must last as the app does.
class Network {
public:
    using AnswerHandler = std::function<void(const Answer&)>;
    using ProbeHandler = std::function<void(bool connected)>;

    virtual ~Network() = default;
    /// An address that does not begin with "http://" or "https://" fails, and nothing leaves the device.
    virtual void send(const Request& request, AnswerHandler onAnswer) = 0;
    /// Opens a TCP connection to port 80 of the host, or to the port that follows its name, and closes it.
    virtual void probe(const std::string& host, ProbeHandler onResult) = 0;
};

} // namespace device
