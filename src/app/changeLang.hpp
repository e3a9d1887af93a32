#pragma once

#include "app/app.hpp"
#include "app/lib/ui.hpp"

namespace app {

/// Lays the language panel over `parent`; it removes itself when it has been used. After a choice it
/// enters the return scene or, if that is empty, calls `updateText` for the screen beneath.
Group& showChangeLanguage(App& app, Group& parent, const std::string& returnScene, Action updateText = {});

} // namespace app
