#pragma once

#include <optional>
#include <string>

#include "engine/host/Window.h"

namespace Rubbleyard {

inline constexpr const char* ProgramName = "rubbleyard";

struct Options {
    WindowDesc window{.title = "Rubbleyard"};
    /// Unset for the user's own.
    std::optional<std::string> dataFolder;
};

/// Nothing when the command line only asked for a text, which has then been printed. Throws for a bad one.
std::optional<Options> ParseOptions(int argc, char** argv);

}  // namespace Rubbleyard
