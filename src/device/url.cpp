/*
 * Escapes a text byte by byte, keeping only unreserved characters.
 */
#include "device/url.hpp"

namespace device {

std::string percentEncode(std::string_view value)
{
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : value) {
        // A negative char would index outside digits. Byte 0xC3 is 195: 195 / 16 is 12 and 195 %
        // 16 is 3, giving %C3.
        const auto byte = static_cast<unsigned char>(character);
        if (unreserved.find(character) != std::string_view::npos)
            encoded += character;
        else
            encoded += {'%', digits[byte / 16], digits[byte % 16]};
    }
    return encoded;
}

} // namespace device
