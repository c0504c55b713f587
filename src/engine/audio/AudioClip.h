#pragma once

#include <string>

namespace Rubbleyard {

/// A sound, cheap to copy and loaded when it is first played. An empty one is no sound.
struct AudioClip {
    /// A 16-bit WAV file in the app package. Only a mono one can be placed in space.
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

/// The mixer's channels, whose volumes are exposed as "sfx" and "music".
enum class AudioGroup { Sfx, Music };

}  // namespace Rubbleyard
