/*
 * Empties SDL's event queue once per pass of the main loop and turns the events it knows into
 * calls on Host, Input or DesktopTouch. Real fingers go straight to Input, while mouse and keys go
 * to DesktopTouch, which makes fingers of them. Positions are converted on the way to pixels from
 * the bottom left. A request to quit is only noted, for the main loop to ask about.
 */
#include "engine/host/WindowEvents.h"

#include <SDL.h>

#include "engine/host/Host.h"
#include "engine/input/DesktopTouch.h"

namespace Rubbleyard {
namespace {

// Scancodes name places on the keyboard, so the player's layout makes no difference. Letters are
// mapped by their distance from A (D is 3 further on), which needs Key to list them in the same
// order without gaps.
Key KeyAt(SDL_Scancode place) {
    if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
        return static_cast<Key>(static_cast<int>(Key::A) + (place - SDL_SCANCODE_A));
    }
    switch (place) {
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_RETURN: return Key::Enter;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        default: return Key::None;
    }
}

void DeliverWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED: Use<Host>().SetInForeground(false); break;
        // A minimised window can come back maximised. Repeats do no harm, since SetInForeground
        // passes over an unchanged value.
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: Use<Host>().SetInForeground(true); break;
        // The releases may go to another window, and without this the keys and the button would
        // stay down.
        case SDL_WINDOWEVENT_FOCUS_LOST: Use<DesktopTouch>().ReleaseAll(); break;
        default: break;
    }
}

}  // namespace

void WindowEvents::DeliverPending() {
    for (SDL_Event event; SDL_PollEvent(&event);) Deliver(event);
    // Read after the events, so that a resize among them is known before the frame runs.
    Use<Display>().SetWindowSize(window.Size());
}

void WindowEvents::Deliver(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: wantsToQuit = true; break;
        case SDL_WINDOWEVENT: DeliverWindowChange(event.window.event); break;
        case SDL_APP_WILLENTERBACKGROUND: Use<Host>().SetInForeground(false); break;
        case SDL_APP_DIDENTERFOREGROUND: Use<Host>().SetInForeground(true); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: DeliverFinger(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: DeliverMouseButton(event); break;
        case SDL_MOUSEMOTION: Use<DesktopTouch>().MouseMove(window.ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_KEYDOWN:
            if (!event.key.repeat) Use<DesktopTouch>().KeyDown(KeyAt(event.key.keysym.scancode));
            break;
        case SDL_KEYUP: Use<DesktopTouch>().KeyUp(KeyAt(event.key.keysym.scancode)); break;
        default: break;
    }
}

void WindowEvents::DeliverFinger(const SDL_Event& event) const {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad reports fingers too, but not where they are on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives fractions of the window from the top left: in 800x600 pixels, (0.25, 0.25) becomes
    // (200, 450).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(window.Size());
    Input& input = Use<Input>();
    if (event.type == SDL_FINGERDOWN) input.FingerDown(finger.fingerId, position);
    if (event.type == SDL_FINGERMOTION) input.FingerMove(finger.fingerId, position);
    if (event.type == SDL_FINGERUP) input.FingerUp(finger.fingerId, position);
}

void WindowEvents::DeliverMouseButton(const SDL_Event& event) const {
    const SDL_MouseButtonEvent& click = event.button;
    if (click.button != SDL_BUTTON_LEFT && click.button != SDL_BUTTON_RIGHT) return;
    const MouseButton button = click.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
    const Vec2 position = window.ToScreen(click.x, click.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        Use<DesktopTouch>().MouseDown(button, position);
    } else {
        Use<DesktopTouch>().MouseUp(button, position);
    }
}

}  // namespace Rubbleyard
