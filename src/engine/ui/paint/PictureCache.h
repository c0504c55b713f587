#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/render/gl/Gl.h"

namespace Rubbleyard {

/// The package's PNG files as textures with premultiplied alpha, top row first.
class PictureCache {
public:
    struct Entry {
        Gl::Texture texture;
        Vec2 size;
    };

    /// Null, with a warning the first time, for a file that cannot be read.
    const Entry* Find(const std::string& path);

private:
    static std::optional<Entry> Load(const std::string& path);

    std::map<std::string, std::optional<Entry>> entries;
};

}  // namespace Rubbleyard
