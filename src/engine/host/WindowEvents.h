#pragma once

#include "engine/host/Window.h"

union SDL_Event;

namespace Rubbleyard {

/// Hands what happens to the window on to the current world's systems.
class WindowEvents {
public:
    explicit WindowEvents(const Window& source) : window(source) {}

    void DeliverPending();

    /// The window was closed, or the process was told to end.
    bool WantsToQuit() const { return wantsToQuit; }

private:
    void Deliver(const SDL_Event& event);
    void DeliverFinger(const SDL_Event& event) const;
    void DeliverMouseButton(const SDL_Event& event) const;

    const Window& window;
    bool wantsToQuit = false;
};

}  // namespace Rubbleyard
