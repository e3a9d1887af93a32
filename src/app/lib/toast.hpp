#pragma once

#include "engine/display/node.hpp"

namespace app {

class App;

/// Short messages near the bottom edge, above every scene.
class Toast {
public:
    explicit Toast(App& app) : app_(app) {}

    /// Without a time it stays until it is destroyed.
    engine::Group& create(const std::string& text, std::optional<double> time = {});
    static void destroy(engine::Group& toast);

private:
    App& app_;
};

} // namespace app
