/*
 * Runs the real CurlNetwork against a LoopbackServer inside the test process. Client and server
 * work when polled, so runUntil alternates between them on one thread until a callback has
 * delivered its result. The fixture is itself the log, so what the client reports lands in lines
 * next to what the server received. The cases compare the bytes on the wire with the requests of a
 * recorded run, then cover broken replies, addresses outside the web and bare connection probes.
 */
#include "device/desktop/curlNetwork.hpp"
#include "app/config.hpp"
#include "device/desktop/configuredPush.hpp"
#include "device/loopbackServer.hpp"
#include "player.hpp"

namespace tests {
namespace {

using namespace std::chrono_literals;

class RealNetwork : public Test, public device::Log {
protected:
    void write(const std::string& line) override { lines.push_back(line); }

    // Server and client share this thread, so neither may wait for the other: each turn gives both
    // one poll. When the deadline passes, ASSERT_LT leaves only this function, and the caller then
    // fails on its empty optional.
    void runUntil(device::CurlNetwork& client, const std::function<bool()>& isDone)
    {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!isDone()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            server.poll();
            client.poll();
        }
    }

    // The default limit of 30 s lies below the 60 s of runUntil, so a request that hangs ends with
    // the client's own failed answer before the test gives up.
    device::Answer get(const std::string& url, std::chrono::milliseconds timeLimit = 30s)
    {
        device::CurlNetwork client(*this, timeLimit);
        std::optional<device::Answer> answer;
        client.send({"GET", url}, [&](const device::Answer& given) { answer = given; });
        // The callback must not run inside send, even for an address that is refused at once.
        EXPECT_FALSE(answer);
        runUntil(client, [&] { return answer.has_value(); });
        return answer.value();
    }

    bool probe(const std::string& host)
    {
        std::optional<bool> connected;
        network.probe(host, [&](bool result) { connected = result; });
        runUntil(network, [&] { return connected.has_value(); });
        return connected.value();
    }

    // The order of these members matters: address is built from the server's port, and network is
    // destroyed before the lines it logs to.
    LoopbackServer server;
    const std::string address = "http://" + server.host();
    Strings lines;
    device::CurlNetwork network{*this};
};

// The same sign-up is played twice with the same options, first on a recording player that lists
// the expected requests, then with the real network in place of the fake one.
TEST_F(RealNetwork, CarriesTheAppsThreeRequestsByteForByte)
{
    const Options options{.online = true,
                          .config = {{"probeHost", server.host()},
                                     {"attribution", {{"address", address + "/"}}},
                                     {"maker", {{"server", address}}}}};
    const auto signUp = [](engine::Stage& stage) {
        stage.scenes.showOverlay(scenes::signUp);
        stage.step();
        for (const Point place : {Point{700, 365}, Point{485, 450}}) { // The field, then "Send".
            stage.touch(engine::TouchPhase::began, place);
            stage.touch(engine::TouchPhase::ended, place);
            // A quote, a backslash and letters of several bytes make any mistake in escaping or in
            // counting the body's length visible in the bytes.
            stage.textInput.type("\"é\\@例.jp");
        }
    };
    Player recorded(options);
    recorded.deliverToken("token");
    signUp(recorded.stage);
    const auto expected = recorded.take("http");
    ASSERT_THAT(expected, SizeIs(3));

    driver::FakeDevice fake(options);
    device::ConfiguredPush push("token");
    const device::Device& rest = fake.device();
    // Log, network and push are the real or observed ones, and the rest comes from the fake
    // device.
    device::Device connected{.info = rest.info,
                             .config = rest.config,
                             .resources = rest.resources,
                             .log = *this,
                             .documents = rest.documents,
                             .speaker = rest.speaker,
                             .vibrator = rest.vibrator,
                             .microphone = rest.microphone,
                             .launcher = rest.launcher,
                             .analytics = rest.analytics,
                             .network = network,
                             .push = push,
                             .keyboard = rest.keyboard};
    engine::Stage stage(connected, app::displayFor(connected.info), engine::Random(1));
    app::App kivo(stage);
    kivo.start();
    stage.step();
    signUp(stage);
    runUntil(network, [&] {
        // runUntil drives just the server and the client, so the push has to be polled here.
        push.poll();
        return Value(lines, IsSupersetOf({"Tracking sent to supersonic", "OK"})) &&
               Value(lines, Contains("ok").Times(2));
    });

    Strings bytes;
    for (const Json& request : expected) {
        const std::string body = request["body"];
        bytes.push_back(request["method"].get<std::string>() + " " +
                        request["url"].get<std::string>().substr(address.size()) +
                        " HTTP/1.1\r\nHost: " + server.host() + "\r\nAccept: */*\r\n");
        if (!body.empty())
            bytes.back() += "Content-Length: " + std::to_string(body.size()) +
                            "\r\nContent-Type: application/x-www-form-urlencoded\r\n";
        bytes.back() += "\r\n" + body;
    }
    // The requests may overlap, so their order of arrival is left open.
    EXPECT_THAT(server.requests, UnorderedElementsAreArray(bytes));
}

TEST_F(RealNetwork, OutlastsABadServer)
{
    const std::string head = "HTTP/1.1 200 OK\r\n";
    // The explicit length keeps the zero byte, at which a plain C string would end.
    const std::string notText("\xff\0\xfe", 3);
    // Status 0 means that no complete answer came, though text that did arrive is kept, as with
    // "half". Without a Content-Length the close ends the body, an overlong body is cut at
    // longestAnswer, and a redirect is returned rather than followed.
    const std::vector<std::pair<std::string, device::Answer>> cases{
        {"", {0, ""}},
        {"no web server\r\n\r\n", {0, ""}},
        {head + "Content-Length: 100\r\n\r\nhalf", {0, "half"}},
        {head + "\r\n" + notText, {200, notText}},
        {head + "\r\n" + std::string(5'000'000, 'x'),
         {200, std::string(device::CurlNetwork::longestAnswer, 'x')}},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", {302, ""}},
    };
    for (const auto& [reply, expected] : cases) {
        server.reply = reply;
        EXPECT_THAT(get(address), FieldsAre(expected.status, expected.text)) << reply.substr(0, 60);
    }
    // Without a reply the server keeps the connection open in silence, so the time limit has to
    // end the request.
    server.reply.reset();
    EXPECT_TRUE(get(address, 50ms).failed());
    // One line for each failure: the three cases with status 0 and the time-out.
    EXPECT_THAT(lines, SizeIs(4));
}

TEST_F(RealNetwork, ReachesNothingButWebAddresses)
{
    // The third and the last address do lead to the running server, so a client that guessed a
    // scheme or spoke gopher could reach it.
    for (const std::string& url : Strings{"", "/api/users/email", server.host() + "?pid=1",
                                          "file:///etc/passwd", "gopher://" + server.host()})
        EXPECT_THAT(get(url), FieldsAre(0, "")) << url;
    EXPECT_THAT(server.requests, IsEmpty());
}

TEST_F(RealNetwork, ProbesWithoutSendingAnything)
{
    // The temporary server is gone at the end of this statement, which leaves a port where nobody
    // listens.
    const std::string closedPort = LoopbackServer().host();
    EXPECT_TRUE(probe(server.host()));
    EXPECT_FALSE(probe(closedPort));
    EXPECT_FALSE(probe(""));
    EXPECT_THAT(server.requests, IsEmpty());
}

} // namespace
} // namespace tests
