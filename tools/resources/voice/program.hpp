#pragma once

#include <string>
#include <vector>

namespace resources {

/// Runs a program, without a shell, and returns its standard output. Throws unless it succeeds.
std::string outputOf(std::vector<std::string> command);

} // namespace resources
