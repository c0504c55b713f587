/*
 * Drives one World by hand: gestures and waits all come down to RunFrames, which steps the game by
 * a fixed 1/60 s and throws the first failure it finds. The run description and the data folder
 * outlive the world, so Restart finds what the last launch stored. The finger map holds the last
 * position of each finger that is down, from FingerDown until FingerUp or the next launch.
 */
#include "support/play/Driver.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "content/Boot.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Package.h"
#include "services/local/ServiceConditions.h"

namespace Rubbleyard {
namespace {

constexpr float FrameSeconds = 1.0f / Driver::FramesPerSecond;

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / FrameSeconds));
}

}  // namespace

void Driver::Start(RunDesc desc) {
    // The old world goes first, since its DataFolder was made from the path of the folder that is
    // replaced below.
    Quit();
    run = std::move(desc);
    dataFolder.emplace();
    if (!run.preferences.empty()) dataFolder->Write(Preferences::FileName, FormatPreferences(run.preferences));
    for (const auto& [name, content] : run.files) dataFolder->Write(name, content);
    Launch();
}

void Driver::Restart() {
    Quit();
    Launch();
}

void Driver::Launch() {
    fingers.clear();
    world.emplace(WorldDesc{.seed = run.seed});
    Install(std::make_unique<DataFolder>(DataFiles().Path()));
    Use<Display>().SetWindowSize(run.windowSize);
    Use<ServiceConditions>().fetchFailure = !run.ads;
    // Comes after the folder, window and fetch settings, so it can change them, and before the
    // boot, so the game starts with its changes.
    if (run.prepare) run.prepare();
    if (run.build) {
        BootGame(run.build);
    } else {
        BootGame(run.scene);
    }
    RunFrames();
}

void Driver::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        world.value().RunFrame(FrameSeconds);
        const std::vector<std::string>& failures = world->UncaughtFailures();
        if (!failures.empty()) throw std::runtime_error(failures.front());
    }
}

void Driver::Wait(float seconds) {
    RunFrames(FramesIn(seconds));
}

// The condition is tested before the first frame, so one that already holds returns 0 and runs
// nothing. It is tested once more after the last frame: a timeout of 20 s allows 1200 frames.
float Driver::WaitUntil(const std::function<bool()>& condition, float timeout, const std::source_location& caller) {
    int frames = 0;
    for (; !condition(); ++frames) {
        if (frames >= FramesIn(timeout)) {
            throw std::runtime_error(
                fmt::format("{}:{}: waited {} s in vain", caller.file_name(), caller.line(), timeout));
        }
        RunFrames();
    }
    return static_cast<float>(frames) * FrameSeconds;
}

void Driver::WaitFor(const std::string& control, float timeout) {
    for (int frames = FramesIn(timeout); frames > 0 && !CanTap(control); --frames) RunFrames();
    // Running out of frames is silent; making the Spot then throws and says what keeps the finger
    // away.
    [[maybe_unused]] const Spot throwsTheReason(control);
}

void Driver::FingerDown(const Spot& spot, Finger finger) {
    if (!fingers.emplace(finger, spot.position).second) throw std::logic_error("that finger is down already");
    Use<Input>().FingerDown(finger, spot.position);
    RunFrames();
}

void Driver::FingerMove(const Spot& spot, Finger finger) {
    PositionOf(finger) = spot.position;
    Use<Input>().FingerMove(finger, spot.position);
    RunFrames();
}

void Driver::FingerUp(Finger finger) {
    // The erase has to follow, because PositionOf returns a reference into the map.
    Use<Input>().FingerUp(finger, PositionOf(finger));
    fingers.erase(finger);
    RunFrames();
}

void Driver::FingerSlide(const Spot& to, float seconds, Finger finger) {
    const Vec2 from = PositionOf(finger);
    // At least one step, so the division below has no zero and the finger reaches `to` even for a
    // slide of 0 s.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        FingerMove(Lerp(from, to.position, static_cast<float>(frame) / static_cast<float>(frames)), finger);
    }
}

void Driver::Hold(const Spot& spot, float seconds) {
    FingerDown(spot, GestureFinger);
    // FingerDown has already run one frame of the hold. A tap of 0.03 s rounds to one more here,
    // so the finger is down for two frames.
    Wait(seconds - FrameSeconds);
    FingerUp(GestureFinger);
}

void Driver::Drag(const Spot& from, const Spot& to, float seconds) {
    FingerDown(from, GestureFinger);
    FingerSlide(to, seconds, GestureFinger);
    FingerUp(GestureFinger);
}

ScreenPicture Driver::Screenshot(const std::string& name) {
    const Int2 size = Use<Display>().WindowSize();
    if (!capture || capture->Size() != size) capture.emplace(size);
    ScreenPicture picture = capture->Take();
    const std::filesystem::path buildFolder = std::filesystem::path(Package().Path()).parent_path().parent_path();
    std::filesystem::create_directories(buildFolder / "screenshots");
    picture.SavePng(buildFolder / "screenshots" / (name + ".png"));
    return picture;
}

Vec2& Driver::PositionOf(Finger finger) {
    const auto entry = fingers.find(finger);
    if (entry == fingers.end()) throw std::logic_error("that finger is not down");
    return entry->second;
}

}  // namespace Rubbleyard
