#pragma once

#include "app/app.hpp"

namespace driver {

/// The names of all scenes and overlays.
std::vector<std::string> everyScreen();

/// Shows the screen that another one lies over or is entered from.
void approach(app::App& app, const std::string& screen);
/// Shows a screen, built anew and with the parameters that it needs, from where `approach` leads.
void open(app::App& app, const std::string& screen);
/// Approaches and opens a screen, and lets its fades and slides end.
void visit(app::App& app, const std::string& screen);

} // namespace driver
