/*
 * Loads WAV files from the app package through SDL; whatever goes wrong, the caller gets null and
 * the log one warning.
 */
#include "engine/audio/Waveform.h"

#include <cstring>

#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/storage/Package.h"

namespace Rubbleyard {
namespace {

std::shared_ptr<const Waveform> Decode(const std::vector<std::uint8_t>& file) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    // SDL_TRUE makes SDL close the stream, also when loading fails.
    if (!stream || !SDL_LoadWAV_RW(stream, SDL_TRUE, &format, &bytes, &size)) return nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);

    const std::size_t count = size / sizeof(std::int16_t);
    // Samples in the machine's own byte order can be copied as they are. An empty sound is refused
    // because its length of 0 would be a divisor when the mixer wraps a loop.
    if (format.format != AUDIO_S16SYS || format.channels > 2 || count == 0) return nullptr;
    Waveform waveform{format.freq, format.channels, std::vector<std::int16_t>(count)};
    std::memcpy(waveform.samples.data(), bytes, count * sizeof(std::int16_t));
    return std::make_shared<const Waveform>(std::move(waveform));
}

}  // namespace

std::shared_ptr<const Waveform> Waveform::Load(const std::string& path) {
    const auto file = Package().ReadBytes(path);
    std::shared_ptr<const Waveform> waveform = file ? Decode(*file) : nullptr;
    if (!waveform) Log::Warning("The sound {} is {}.", path, file ? "not a 16-bit WAV file" : "not in the app package");
    return waveform;
}

}  // namespace Rubbleyard
