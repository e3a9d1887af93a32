#pragma once

#include "app/lib/layout.hpp"

#include <map>
#include <string>

namespace app {

struct GalleryPlace {
    double x;
    double y;
    std::string pdf;
};

/// By prize name: its medal's place on four pages side by side, each as wide as the screen.
/// The gallery shows no medals at present.
std::map<std::string, GalleryPlace> itemsPrizes(const Layout& layout);

} // namespace app
