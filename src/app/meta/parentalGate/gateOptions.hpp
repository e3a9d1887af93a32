#pragma once

#include "app/app.hpp"

namespace app {

/// Carries out what an option of the parental gate stands for, and hides the gate.
void runGateOption(App& app, const engine::Parameter& option);

} // namespace app
