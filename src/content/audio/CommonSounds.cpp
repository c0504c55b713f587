#include "content/audio/CommonSounds.h"

#include <array>

#include <fmt/core.h>

namespace Rubbleyard::CommonSounds {
namespace {

constexpr int TakeCount = 3;
constexpr std::array<std::string_view, MaterialLevelCount> MaterialNames{"Leaves", "Flesh", "Wood",   "Plaster",
                                                                         "Brick",  "Metal", "Armour", "Earth"};

std::vector<AudioClip> Takes(std::string_view kind, MaterialLevel material) {
    const std::string_view name = MaterialNames.at(static_cast<std::size_t>(material));
    std::vector<AudioClip> takes;
    for (int take = 1; take <= TakeCount; ++take) takes.push_back({fmt::format("Sounds/{}{}{}.wav", name, kind, take)});
    return takes;
}

}  // namespace

std::vector<AudioClip> Impacts(MaterialLevel material) {
    return Takes("Impact", material);
}

std::vector<AudioClip> Crumbles(MaterialLevel material) {
    return Takes("Crumble", material);
}

}  // namespace Rubbleyard::CommonSounds
