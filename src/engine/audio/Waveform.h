#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Rubbleyard {

/// The samples of a clip.
struct Waveform {
    int sampleRate = 0;
    int channels = 0;
    /// With two channels, left and right in turn. Never empty.
    std::vector<std::int16_t> samples;

    /// Reads a WAV file of the app package; null, with a warning, unless it holds 16-bit mono or stereo sound.
    static std::shared_ptr<const Waveform> Load(const std::string& path);

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate * channels); }
};

}  // namespace Rubbleyard
