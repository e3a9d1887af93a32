#pragma once

#include "device/config.hpp"
#include "device/input.hpp"
#include "device/keyboard.hpp"

#include <optional>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace device {

struct PixelArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// 32-bit xRGB pixels that stay as they were painted from one frame to the next.
struct Framebuffer {
    unsigned char* pixels;
    int width;
    int height;
    int stride;
};

class Window : public Keyboard {
public:
    /// Fills the screen unless the configuration gives a size. Throws a message for the user on failure.
    explicit Window(const Config& config);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Valid until the next wait.
    Framebuffer framebuffer();
    void present(const std::vector<PixelArea>& areas);

    /// Waits for input for at most that long, and returns all that has come.
    std::vector<Input> waitForInput(int milliseconds);
    bool isClosed() const { return closed_; }
    void close() { closed_ = true; }

    void setKeyboardOpen(bool open) override;

private:
    std::optional<Input> translate(const SDL_Event& event);
    Input fingerInput(TouchPhase phase, const SDL_Event& event) const;

    SDL_Window* window_ = nullptr;
    bool awaitsFullScreen_ = false;
    bool closed_ = false;
};

} // namespace device
