#pragma once

#include "app/app.hpp"

namespace app {

/// The connectivity probe; its result comes later. In the mode "splash", a failure leads to the splash.
void checkInternet(App& app, engine::Action onConnected, const std::string& mode = "");

/// Asks for a push token, and reports each one that comes to the maker's server.
void registerForNotifications(App& app);

} // namespace app
