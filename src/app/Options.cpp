/*
 * Turns the command line into Options, or into nothing when the request was answered by printing
 * text. Values are checked while parsing, and errors leave ParseOptions as exceptions for the
 * caller to report.
 */
#include "app/Options.h"

#include <sstream>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Rubbleyard {
namespace {

constexpr Int2 LargestSize{8192, 8192};

Int2 ParseSize(const std::string& text) {
    std::istringstream stream(text);
    Int2 size;
    char separator = 0;
    // Reaching the end of the text is part of the test: "1280x720" passes, while "1280x720p"
    // leaves a letter unread and "1280" has no separator.
    const bool isWellFormed = stream >> size.x >> separator >> size.y && separator == 'x' && stream.eof();
    // Clamping leaves a size unchanged only when both of its sides are within the limits, so this
    // one comparison checks all four bounds.
    if (isWellFormed && size == glm::clamp(size, Window::SmallestSize, LargestSize)) return size;
    throw std::invalid_argument(fmt::format("--size takes WxH, from {}x{} to {}x{}, not \"{}\"", Window::SmallestSize.x,
                                            Window::SmallestSize.y, LargestSize.x, LargestSize.y, text));
}

// CLI11 takes an empty string from a check as approval and any other as the error message.
std::string RefuseEmpty(const std::string& text) {
    return text.empty() ? "must not be empty" : "";
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App commandLine("A sandbox of voxel buildings that break, ragdolls, weapons and vehicles.", ProgramName);
    commandLine.set_version_flag("--version", fmt::format("{} {}", ProgramName, RUBBLEYARD_VERSION));
    commandLine
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.window.size = ParseSize(text); },
            fmt::format("The window's size (default {}x{})", options.window.size.x, options.window.size.y))
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    commandLine.add_option("--data-dir", options.dataFolder, "Keep settings here, not in the user's data folder")
        ->type_name("DIR")
        ->check(RefuseEmpty);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // CLI11 reports --help and --version by throwing a Success, and exit prints the text that
        // belongs to it. Real parse errors are of other types and pass through to the caller.
        commandLine.exit(request);
        return std::nullopt;
    }
    return options;
}

}  // namespace Rubbleyard
