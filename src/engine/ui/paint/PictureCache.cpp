/*
 * Loads each picture on its first request and keeps it, so the returned pointers stay valid as
 * long as the cache.
 */
#include "engine/ui/paint/PictureCache.h"

#include <memory>

#include <stb_image.h>

#include "engine/base/Log.h"
#include "engine/storage/Package.h"

namespace Rubbleyard {

const PictureCache::Entry* PictureCache::Find(const std::string& path) {
    auto entry = entries.find(path);
    // A failure is stored as well, as an empty entry, so the file is not read and warned about
    // again.
    if (entry == entries.end()) entry = entries.emplace(path, Load(path)).first;
    return entry->second ? &*entry->second : nullptr;
}

std::optional<PictureCache::Entry> PictureCache::Load(const std::string& path) {
    constexpr int Channels = 4;
    constexpr int Alpha = 3;
    // A missing file becomes empty data, which the decoder rejects like a damaged one.
    const std::vector<std::uint8_t> file = Package().ReadBytes(path).value_or(std::vector<std::uint8_t>());
    Int2 size;
    const std::unique_ptr<stbi_uc[], void (*)(void*)> bytes(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &size.x, &size.y, nullptr, Channels),
        stbi_image_free);
    if (!bytes) {
        Log::Warning("The picture {} cannot be read", path);
        return std::nullopt;
    }

    for (int pixel = 0; pixel < size.x * size.y * Channels; pixel += Channels) {
        // Blending and filtering expect colour already multiplied by alpha: 200 at an alpha of 128
        // becomes 100. Alpha itself stays as it is.
        for (int i = pixel; i < pixel + Alpha; ++i)
            bytes[i] = static_cast<stbi_uc>(bytes[i] * bytes[pixel + Alpha] / 255);
    }
    return Entry{Gl::MakeTexture({.size = size, .pixels = bytes.get(), .mipmaps = true}), size};
}

}  // namespace Rubbleyard
