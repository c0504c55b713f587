/*
 * Opens an SDL window with an OpenGL ES 3.0 context and wraps what the main loop does with it each
 * frame. The constructor's order matters: the hints that pick a video driver come before SDL_Init,
 * the context's attributes before the window, and the window before the context. State owns the
 * SDL objects and releases them, also when construction fails halfway.
 */
#include "engine/host/Window.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

namespace Rubbleyard {
namespace {

constexpr int ColorBits = 8;
constexpr int DepthBits = 24;
constexpr int StencilBits = 8;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// Left to choose, SDL falls back on drawing into memory, and the game would run unseen.
void ChooseDesktopDriver() {
#ifdef __linux__
    const char* driver = SDL_getenv("DISPLAY") ? "x11" : SDL_getenv("WAYLAND_DISPLAY") ? "wayland" : nullptr;
    if (!driver && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    // At normal priority the hint gives way to an SDL_VIDEODRIVER variable, whereas the override
    // for offscreen windows beats it.
    if (driver) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
#endif
}

void StartVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events here, so a signal must end the program as it usually does.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        ChooseDesktopDriver();
    }
    // Otherwise SDL would also report touches as mouse events, and one finger would reach the
    // input twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window the focus also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no display");
}

void DescribeContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, ColorBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, DepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, StencilBits);
}

}  // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<int> verticalSyncInterval;

    // Runs even when Window's constructor throws, since the state member is complete by then;
    // hence the null checks. The context goes before its window, and SDL last.
    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

Window::Window(const WindowDesc& desc) : state(std::make_unique<State>()) {
    StartVideo(desc.offscreen);
    DescribeContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (desc.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    state->window = SDL_CreateWindow(desc.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, desc.size.x,
                                     desc.size.y, flags);
    if (!state->window) Fail("cannot open a window for OpenGL ES 3.0");
    state->context = SDL_GL_CreateContext(state->window);
    if (!state->context) Fail("OpenGL ES 3.0 is not available");
    SDL_SetWindowMinimumSize(state->window, SmallestSize.x, SmallestSize.y);
    SDL_StopTextInput();
}

// Defined here because unique_ptr needs the complete State to delete it.
Window::~Window() = default;

Int2 Window::Size() const {
    Int2 size;
    SDL_GL_GetDrawableSize(state->window, &size.x, &size.y);
    return size;
}

Vec2 Window::ToScreen(int x, int y) const {
    Int2 points;
    SDL_GetWindowSize(state->window, &points.x, &points.y);
    // Flips y and scales window points to pixels, which differ on high-density displays. With
    // 800x600 points and 1600x1200 pixels, (100, 150) becomes (200, 900).
    return Vec2(x, points.y - y) * Vec2(Size()) / Vec2(points);
}

void Window::Present(int verticalSyncInterval) {
    // The stored interval is empty before the first call, so that call sets it whatever the value.
    if (std::exchange(state->verticalSyncInterval, verticalSyncInterval) != verticalSyncInterval) {
        SDL_GL_SetSwapInterval(verticalSyncInterval);
    }
    SDL_GL_SwapWindow(state->window);
}

void Window::ConfineCursor(bool confine) {
    const bool isConfined = SDL_GetWindowFlags(state->window) & SDL_WINDOW_MOUSE_GRABBED;
    if (confine != isConfined) SDL_SetWindowMouseGrab(state->window, confine ? SDL_TRUE : SDL_FALSE);
}

void Window::KeepScreenAwake(bool keepAwake) {
    if (keepAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace Rubbleyard
