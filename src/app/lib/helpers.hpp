#pragma once

#include "device/log.hpp"

#include <functional>
#include <nlohmann/json_fwd.hpp>

namespace app {

// Capitals change only the letters a to z.
std::string firstToUpper(std::string text);
std::string allToUpper(std::string text);

/// In double quotes, and escaped as JSON requires.
std::string toJsonString(const std::string& text);

/// Binds a function's first argument.
template <class Function, class Argument>
auto curry1(Function function, Argument first)
{
    return std::bind_front(std::move(function), std::move(first));
}

/// Logs a table, a line to a key. Anything else logs nothing.
void printTable(device::Log& log, const nlohmann::json& table, const std::string& prefix = "### ");

} // namespace app
