#include "app/lib/helpers.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace app {
namespace {

char toUpper(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

} // namespace

std::string firstToUpper(std::string text)
{
    if (!text.empty())
        text[0] = toUpper(text[0]);
    return text;
}

std::string allToUpper(std::string text)
{
    std::ranges::transform(text, text.begin(), toUpper);
    return text;
}

std::string toJsonString(const std::string& text)
{
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void printTable(device::Log& log, const nlohmann::json& table, const std::string& prefix)
{
    if (!table.is_structured())
        return;
    for (const auto& [key, value] : table.items()) {
        if (value.is_structured()) {
            log.write(prefix + key);
            log.write(prefix + "{");
            printTable(log, value, prefix + "   ");
            log.write(prefix + "}");
        } else {
            log.write(prefix + key + ": " + (value.is_string() ? value.get<std::string>() : value.dump()));
        }
    }
}

} // namespace app
