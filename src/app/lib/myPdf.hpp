#pragma once

#include <array>

namespace app {

/// The printable colouring pages.
struct ColouringPages {
    std::array<const char*, 1> christmas{"pdf/coloreables/imprimibleChristmas.pdf"};
    std::array<const char*, 1> halloween{"pdf/coloreables/imprimibleHalloween.pdf"};
};

inline constexpr ColouringPages _myPdf;

} // namespace app
