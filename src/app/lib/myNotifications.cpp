#include "app/lib/myNotifications.hpp"

#include "app/lib/helpers.hpp"

#include <array>

namespace app {
namespace {

/// The server expects this very layout, blanks and all.
std::string registrationBody(const App& app, const std::string& token)
{
    const device::Info& info = app.device.info;
    const std::array<std::pair<std::string, std::string>, 5> members{{
        {"app_id", info.packageName},
        {"reg_id", token.empty() ? "none" : token},
        {"device_id", info.identifier},
        {"platform", info.store},
        {"lang", app.language},
    }};
    std::string lines;
    for (const auto& [name, value] : members)
        lines += (lines.empty() ? "" : ",\n") + std::string(16, ' ') + toJsonString(name) + ": " +
                 toJsonString(value);
    const std::string indent(12, ' ');
    return "json=" + indent + "{ \n" + lines + "\n\n" + indent + "}\n" + std::string(8, ' ');
}

void onAnswer(App& app, const device::Answer& answer)
{
    app.device.log.write(answer.text);
    const bool isError = answer.failed() || answer.status == 400 || answer.status == 401 ||
                         (answer.status >= 500 && answer.status <= 599);
    if (!isError && answer.status != 200)
        return;
    app.enterSplash();
    app.device.log.write(isError ? "error Push" : "OK");
}

void onNotification(App& app, const device::Notification& event)
{
    if (event.type != device::Notification::remoteRegistration)
        return;
    app.device.network.send({"POST", app.device.config.text("maker/server") + "/api/push/register",
                             registrationBody(app, event.token)},
                            curry1(onAnswer, std::ref(app)));
}

} // namespace

void checkInternet(App& app, engine::Action onConnected, const std::string& mode)
{
    const auto onResult = [&app, onConnected = std::move(onConnected), mode](bool connected) {
        if (connected) {
            app.device.log.write("Internet access is available");
            onConnected();
        } else if (mode == "splash") {
            app.device.log.write("no internet connection");
            app.enterSplash();
        }
    };
    app.device.network.probe(app.device.config.text("probeHost"), onResult);
}

void registerForNotifications(App& app)
{
    app.device.push.registerForPush();
    checkInternet(app, [&app] { app.device.push.setListener(curry1(onNotification, std::ref(app))); });
}

} // namespace app
