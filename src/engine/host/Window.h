#pragma once

#include <memory>
#include <string>

#include "engine/render/Display.h"

namespace Rubbleyard {

struct WindowDesc {
    std::string title;
    Int2 size = Display::DefaultSize;
    bool fullscreen = false;
    /// Draws into memory, and needs no display.
    bool offscreen = false;
};

/// The one window, with a current OpenGL ES 3.0 context.
class Window {
public:
    static constexpr Int2 SmallestSize{320, 180};

    /// Throws, with a line for the player, when there is no display or no such context.
    explicit Window(const WindowDesc& desc);
    ~Window();

    /// In pixels.
    Int2 Size() const;
    /// From the system's window coordinates to pixels from the bottom left.
    Vec2 ToScreen(int x, int y) const;

    /// Shows what has been drawn, after that many screen refreshes.
    void Present(int verticalSyncInterval);
    void ConfineCursor(bool confine);
    void KeepScreenAwake(bool keepAwake);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace Rubbleyard
