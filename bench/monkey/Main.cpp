/*
 * Runs the game for a set stretch of game time under random fingers and reports success or failure
 * through the exit code. Run arms the crash report, starts the driver with settings derived from
 * the seed and hands it to Play. Play alternates finger events, a frame and the checks; a failed
 * check throws, and Run turns that into a line with seed and frame plus a screenshot.
 */
#include <cstdlib>
#include <stdexcept>

#include <CLI/CLI.hpp>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "monkey/CrashReport.h"
#include "monkey/Fingers.h"
#include "monkey/Inspection.h"
#include "monkey/Tally.h"
#include "support/play/Driver.h"

namespace Rubbleyard {
namespace {

/// Fingers that favour the way back and still do not find it in this many seconds have none.
constexpr float LongestOutOfPlay = 120;
// Must span the same time as SecondsBetweenLooks, or the seconds in and out of play would be
// miscounted.
constexpr int FramesBetweenLooks = Driver::FramesPerSecond / 2;
constexpr float SecondsBetweenLooks = 0.5f;
constexpr std::array<Int2, 3> WindowSizes{{{1280, 720}, {2400, 1080}, {1024, 768}}};
/// Of this many seeds in a row, one plays without advertisements.
constexpr int SeedsForOneWithoutAds = 4;

struct Options {
    std::uint64_t seed = 1;
    int seconds = 60;
    bool verbose = false;
};

/// Returns the seconds spent in play.
float Play(Driver& driver, const Options& options) {
    // The complement keeps the fingers' numbers apart from the world's.
    Fingers fingers(~options.seed);
    float inPlay = 0;
    float outOfPlay = 0;
    for (int frame = 2; frame <= options.seconds * Driver::FramesPerSecond; ++frame) {
        CrashReport::BeginFrame(frame);
        // The events go in before the frame that is to see them, and the checks follow it, so a
        // failure is reported in the frame where it first shows.
        fingers.Move(outOfPlay);
        driver.RunFrames();
        RequireFinitePoses();
        Use<Tally>().RequireEarnedRewards();
        if (frame % FramesBetweenLooks != 0) continue;
        // One look in play resets the count. The limit is passed at the 241st look in a row out of
        // play, at 120.5 seconds.
        outOfPlay = IsInPlay() ? 0 : outOfPlay + SecondsBetweenLooks;
        if (outOfPlay == 0) inPlay += SecondsBetweenLooks;
        if (outOfPlay > LongestOutOfPlay) throw std::runtime_error("there is no way back to play");
    }
    return inPlay;
}

int Run(const Options& options) {
    // Declared before the driver, so it is destroyed after it and also covers the driver's
    // shutdown.
    std::optional<LogCapture> quiet;
    if (!options.verbose) quiet.emplace();
    CrashReport::Arm(options.seed);
    // Lives outside the try block, so that the handler can still take a screenshot.
    Driver driver;
    try {
        // Seed 1 gets a 2400x1080 window with advertisements, and seed 4 the same window without
        // them. As 3 and 4 share no factor, any 12 seeds in a row cover every pairing of window
        // size and remainder.
        driver.Start({.windowSize = WindowSizes[options.seed % WindowSizes.size()],
                      .seed = options.seed,
                      .ads = options.seed % SeedsForOneWithoutAds != 0,
                      .prepare = [] { Use<Tally>(); }});
        const float inPlay = Play(driver, options);
        fmt::print("seconds in play {:.0f} of {}\n{}state {:016x}\n", inPlay, options.seconds, Use<Tally>().Report(),
                   WorldHash());
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED seed {} frame {}: {}\n", options.seed, Time::FrameCount(), failure.what());
        driver.Screenshot(fmt::format("failed-monkey-{}", options.seed));
        return EXIT_FAILURE;
    }
}

}  // namespace
}  // namespace Rubbleyard

int main(int argc, char** argv) {
    Rubbleyard::Options options;
    CLI::App commandLine("Plays the game from the splash, with no window and up to three random fingers.", "monkey");
    commandLine.add_option("--seed", options.seed, "The same seed gives the same run")->capture_default_str();
    commandLine.add_option("--seconds", options.seconds, "Of game time")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000000));
    commandLine.add_flag("--verbose", options.verbose, "Show the game's log and the controls touched");
    CLI11_PARSE(commandLine, argc, argv);
    return Rubbleyard::Run(options);
}
