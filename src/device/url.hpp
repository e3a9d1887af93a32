#pragma once

#include <string>
#include <string_view>

namespace device {

/// Makes a text safe as one value in an address.
std::string percentEncode(std::string_view value);

} // namespace device
