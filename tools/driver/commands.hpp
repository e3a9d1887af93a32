#pragma once

#include "driver/harness.hpp"

namespace driver {

/// Carries out one line of the driver's language (docs/driver.md) and returns its answer.
Json runCommand(Harness& harness, const std::string& line);

} // namespace driver
