#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace device {

enum class TouchPhase { began, moved, ended, cancelled };

/// The position is in pixels of the window.
struct FingerInput {
    TouchPhase phase;
    double x;
    double y;
    std::int64_t finger;
};

struct BackKeyReleased {};
struct Shaken {};
/// The window has lost what was painted into it.
struct Exposed {};

struct TextTyped {
    std::string text;
};
enum class EditKey { backspace, forwardDelete, left, right, done };

using Input = std::variant<FingerInput, BackKeyReleased, Shaken, Exposed, TextTyped, EditKey>;

} // namespace device
