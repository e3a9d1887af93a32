/*
 * Runs one SDL window: it opens the display, lends out the window's surface for painting, shows
 * the painted areas and turns SDL events into Input values. A frame goes through framebuffer() and
 * then present(). waitForInput() sends what it receives through translate(), which drops events of
 * no interest and turns a quit request into the closed flag. Failures to open the window or get
 * its surface are thrown as runtime errors.
 */
#include "device/desktop/window.hpp"

#include <SDL.h>
#include <map>
#include <nlohmann/json.hpp>

namespace device {
namespace {

constexpr std::int64_t mouseFinger = -1;
constexpr int maxWindowSide = 8192;

// Call it right after the SDL call that failed, since a later one may replace the error text.
[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void openDisplay()
{
    // Otherwise SDL would also report touches as mouse events, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus also counts as input.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot open a display");
    const std::string driver = SDL_GetCurrentVideoDriver();
    // A driver that shows nothing counts as a failure, unless the environment names a driver.
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr)
        throw std::runtime_error("cannot open a display: neither X11 nor Wayland is available");
    // X11 takes our pixels as they are; going through OpenGL costs memory and start-up time.
    if (driver == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Text input may be on after start-up, and translate() would then take the space bar for
    // typing.
    SDL_StopTextInput();
}

std::optional<SDL_Rect> configuredBounds(const Config& config)
{
    const auto& size = config.at("window");
    if (size.is_null())
        return std::nullopt;
    const auto isSide = [](const auto& side) {
        return side.is_number() && side >= 1 && side <= maxWindowSide;
    };
    // [800, 600] passes, while [800] and [0, 600] throw.
    if (!size.is_array() || size.size() != 2 || !std::all_of(size.begin(), size.end(), isSide))
        throw std::runtime_error("\"window\" of config.json must be null or [width, height]");
    return SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size[0], size[1]};
}

std::optional<Input> editKey(SDL_Keycode key)
{
    static const std::map<SDL_Keycode, EditKey> keys{
        {SDLK_BACKSPACE, EditKey::backspace}, {SDLK_DELETE, EditKey::forwardDelete},
        {SDLK_LEFT, EditKey::left},           {SDLK_RIGHT, EditKey::right},
        {SDLK_RETURN, EditKey::done},         {SDLK_KP_ENTER, EditKey::done}};
    // A key outside the table gives no input; its text, if it has any, comes as a separate
    // SDL_TEXTINPUT event.
    const auto found = keys.find(key);
    return found == keys.end() ? std::nullopt : std::optional<Input>(found->second);
}

} // namespace

Window::Window(const Config& config)
{
    // Read before SDL starts, so that a bad setting is reported without opening the display.
    const auto configured = configuredBounds(config);
    openDisplay();
    SDL_Rect bounds = configured.value_or(SDL_Rect{});
    if (!configured && SDL_GetDisplayBounds(0, &bounds) != 0)
        fail("cannot measure the display");
    // Switching to full screen can take a third of a second, so the first picture comes before it.
    awaitsFullScreen_ = !configured;
    window_ = SDL_CreateWindow("Kivo Redu", bounds.x, bounds.y, bounds.w, bounds.h,
                               configured ? 0 : SDL_WINDOW_BORDERLESS);
    if (window_ == nullptr)
        fail("cannot open a window");
}

Window::~Window()
{
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

Framebuffer Window::framebuffer()
{
    // Fetched anew for each call, because a resize makes the old surface invalid.
    const SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr)
        fail("cannot draw into the window");
    // Painting code relies on four bytes per pixel with red in bits 16 to 23; another layout would
    // give wrong colours.
    if (surface->format->BytesPerPixel != 4 || surface->format->Rmask != 0xff0000U)
        throw std::runtime_error("the display must have 24-bit RGB colour");
    return {static_cast<unsigned char*>(surface->pixels), surface->w, surface->h, surface->pitch};
}

void Window::present(const std::vector<PixelArea>& areas)
{
    std::vector<SDL_Rect> rectangles;
    rectangles.reserve(areas.size());
    for (const auto& [x, y, width, height] : areas)
        rectangles.push_back({x, y, width, height});
    SDL_UpdateWindowSurfaceRects(window_, rectangles.data(), static_cast<int>(rectangles.size()));
    // The exchange clears the flag, so the switch happens after the first picture only.
    if (std::exchange(awaitsFullScreen_, false))
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::vector<Input> Window::waitForInput(int milliseconds)
{
    std::vector<Input> inputs;
    SDL_Event event;
    // Only the first call waits; the rest empties the queue. A dropped event also ends the wait,
    // so the result can be empty before the time is up.
    for (int got = SDL_WaitEventTimeout(&event, milliseconds); got != 0; got = SDL_PollEvent(&event))
        if (const auto input = translate(event))
            inputs.push_back(*input);
    return inputs;
}

void Window::setKeyboardOpen(bool open)
{
    if (open)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::optional<Input> Window::translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        close();
        break;
    case SDL_FINGERDOWN:
        return fingerInput(TouchPhase::began, event);
    case SDL_FINGERMOTION:
        return fingerInput(TouchPhase::moved, event);
    case SDL_FINGERUP:
        return fingerInput(TouchPhase::ended, event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            return FingerInput{event.button.state == SDL_PRESSED ? TouchPhase::began : TouchPhase::ended,
                               double(event.button.x), double(event.button.y), mouseFinger};
        break;
    case SDL_MOUSEMOTION:
        // Movement without the left button held is no touch and is dropped.
        if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
            return FingerInput{TouchPhase::moved, double(event.motion.x), double(event.motion.y),
                               mouseFinger};
        break;
    case SDL_TEXTINPUT:
        return TextTyped{event.text.text};
    case SDL_KEYDOWN:
        // While text is being typed, keys only edit. Repeats are let through here, so holding
        // backspace keeps deleting.
        if (SDL_IsTextInputActive() == SDL_TRUE)
            return editKey(event.key.keysym.sym);
        // The space bar acts as a shake, once per press however long it is held.
        if (event.key.keysym.sym == SDLK_SPACE && event.key.repeat == 0)
            return Shaken{};
        break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            return BackKeyReleased{};
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            return Exposed{};
        break;
    default:
        break;
    }
    return std::nullopt;
}

Input Window::fingerInput(TouchPhase phase, const SDL_Event& event) const
{
    int width = 0;
    int height = 0;
    // SDL gives finger positions as fractions of the window: 0.5 in a window 800 wide becomes 400.
    SDL_GetWindowSize(window_, &width, &height);
    return FingerInput{phase, double(event.tfinger.x) * width, double(event.tfinger.y) * height,
                       event.tfinger.fingerId};
}

} // namespace device
