#pragma once

#include <string>

namespace Rubbleyard {

/// A picture for the interface, cheap to copy. An empty one is no picture.
struct Sprite {
    /// A PNG file in the app package.
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Rubbleyard
