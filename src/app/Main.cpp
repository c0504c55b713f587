/*
 * Starts the game as a desktop program and keeps it running until the main loop returns. Play
 * brings things up in order: package check, window, world, data folder, sound, game, loop. A
 * missing data folder or sound device only logs a warning, whereas an exception from any step
 * reaches main, which prints it and returns a failure code.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "app/Options.h"
#include "content/Boot.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"
#include "engine/host/MainLoop.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Package.h"

namespace Rubbleyard {
namespace {

void RequirePackage() {
    for (const char* part : {"Config", "Fonts", "Sounds"}) {
        if (std::filesystem::is_directory(Package().Path() + "/" + part)) continue;
        throw std::runtime_error(fmt::format("the app package is missing: no folder {} in {}", part, Package().Path()));
    }
}

void InstallDataFolder(const Options& options) {
    // A folder given on the command line wins over the user's own, and either may be absent.
    if (const auto path = options.dataFolder ? options.dataFolder : DataFolder::UserPath(ProgramName)) {
        Install(std::make_unique<DataFolder>(*path));
    } else {
        Log::Warning("There is no data folder; settings will not be kept.");
    }
}

void Play(const Options& options) {
    RequirePackage();
    // Declared before the world and so destroyed after it; the world never outlives its window.
    Window window(options.window);
    // Taken from the clock, so that runs differ from one another.
    const auto seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const World world({.seed = seed, .repeatable = false});
    InstallDataFolder(options);
    Use<Display>().SetWindowSize(window.Size());
    if (!Use<AudioMixer>().Connect(AudioOutput::Speakers))
        Log::Warning("There is no sound device; playing in silence.");
    BootGame();
    RunMainLoop(window);
}

}  // namespace
}  // namespace Rubbleyard

int main(int argc, char** argv) {
    using namespace Rubbleyard;
    try {
        // No options means that the command line asked only for information, which counts as
        // success.
        if (const std::optional<Options> options = ParseOptions(argc, argv)) Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", ProgramName, failure.what());
        return EXIT_FAILURE;
    }
}
