#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>

#include "content/scenes/Scenes.h"
#include "engine/host/ScreenCapture.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "support/TemporaryFolder.h"
#include "support/play/Controls.h"
#include "support/play/Spot.h"

namespace Rubbleyard {

struct RunDesc {
    /// The build index to start in.
    int scene = Scenes::Splash;
    /// Starts in a scene of the caller's own instead.
    std::function<void()> build;
    Int2 windowSize = Display::DefaultSize;
    std::uint64_t seed = 1;
    /// Without them the remote configuration cannot be fetched, so that none shows and every reward is free.
    bool ads = false;
    /// Stored before the first launch.
    PreferenceTable preferences;
    /// Put into the data folder before the first launch, by name.
    std::map<std::string, std::string> files;
    /// Called in each new world before the game boots.
    std::function<void()> prepare;
};

/// Fingers are told apart by any numbers the caller likes.
using Finger = int;

/// Runs the real game with no window, on a fixed clock, and acts on it only as a player can.
/// Whatever cannot be done throws with the reason, and so does any frame that has an uncaught failure.
class Driver {
public:
    static constexpr int FramesPerSecond = 60;
    /// What `Tap`, `Hold` and `Drag` use, which leaves the other numbers free for what is held meanwhile.
    static constexpr Finger GestureFinger = -1;

    /// Launches the game with a new data folder, and runs its first frame.
    void Start(RunDesc desc = {});
    /// Quits, and launches again with the same data folder.
    void Restart();
    void Quit() { world.reset(); }
    const Folder& DataFiles() const { return dataFolder.value(); }

    void RunFrames(int count = 1);
    /// In real seconds.
    void Wait(float seconds);
    /// Runs frames until `condition` holds, for at most `timeout` seconds. Returns the seconds waited.
    float WaitUntil(const std::function<bool()>& condition, float timeout = 20,
                    const std::source_location& caller = std::source_location::current());
    /// Runs frames until a finger can reach the control.
    void WaitFor(const std::string& control, float timeout = 20);

    // Each of these three runs the frame in which the game sees it.
    void FingerDown(const Spot& spot, Finger finger = 0);
    void FingerMove(const Spot& spot, Finger finger = 0);
    void FingerUp(Finger finger = 0);
    /// Moves a finger that is down, at an even speed.
    void FingerSlide(const Spot& to, float seconds, Finger finger = 0);

    void Tap(const Spot& spot) { Hold(spot, TapSeconds); }
    void Hold(const Spot& spot, float seconds);
    void Drag(const Spot& from, const Spot& to, float seconds = 0.3f);

    /// Draws the world as it stands and saves it as screenshots/`name`.png in the build folder.
    ScreenPicture Screenshot(const std::string& name);
    /// Of the latest screenshot.
    const RenderStats& DrawStats() const { return capture.value().Stats(); }

private:
    static constexpr float TapSeconds = 0.03f;

    void Launch();
    Vec2& PositionOf(Finger finger);

    RunDesc run;
    std::optional<TemporaryFolder> dataFolder;
    std::optional<ScreenCapture> capture;
    std::optional<World> world;
    std::map<Finger, Vec2> fingers;
};

}  // namespace Rubbleyard
