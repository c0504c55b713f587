/*
 * Drives the world in real time: each pass delivers window events, runs one frame with the seconds
 * since the last, and sleeps until the next is due. The Presenter, installed before the first
 * pass, is the system that draws the world and shows the picture. Host's foreground flag steers
 * both: in the background nothing is drawn and passes slow down to BackgroundPeriod.
 */
#include "engine/host/MainLoop.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/host/FramePainter.h"
#include "engine/host/Host.h"
#include "engine/host/WindowEvents.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace Rubbleyard {
namespace {

using SteadyClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// How often a game that nobody sees looks for events.
constexpr auto BackgroundPeriod = 50ms;

class Presenter final : public System {
public:
    explicit Presenter(Window& target) : window(target) {}

    void Draw() override {
        if (!Use<Host>().IsInForeground()) return;
        const Display& display = Use<Display>();
        painter.Draw();
        window.Present(display.verticalSyncInterval);
        window.ConfineCursor(Use<Input>().IsCursorLocked());
        window.KeepScreenAwake(display.sleepTimeout.has_value());
    }

private:
    Window& window;
    FramePainter painter;
};

SteadyClock::duration ShortestFrame() {
    if (!Use<Host>().IsInForeground()) return BackgroundPeriod;
    const int cap = Use<Display>().frameRateCap;
    // A cap of 50 gives 20 ms; zero or less adds no wait.
    return cap > 0 ? SteadyClock::duration(1s) / cap : SteadyClock::duration::zero();
}

}  // namespace

void RunMainLoop(Window& window) {
    Install(std::make_unique<Presenter>(window));
    WindowEvents events(window);
    SteadyClock::time_point lastFrame = SteadyClock::now();
    SteadyClock::time_point nextFrame = lastFrame;
    for (events.DeliverPending(); !events.WantsToQuit(); events.DeliverPending()) {
        const SteadyClock::time_point now = SteadyClock::now();
        const float seconds = std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
        const bool isAway = !Use<Host>().IsInForeground();
        // A held game still gets frames, of no length, so that it hears of the change.
        World::Current().RunFrame(isAway && !Use<Display>().runInBackground ? 0 : seconds);

        // Counting from the due time, not from now, keeps small delays from adding up. With 20 ms
        // frames, one due at 100 is followed by one at 120; if the work ends at 130, the next
        // starts at once and the lost time is not made up.
        nextFrame = std::max(nextFrame + ShortestFrame(), SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

}  // namespace Rubbleyard
