/*
 * Composes the file names of numbered takes from a name, a kind and a count. The public functions
 * only choose those parts, so a sound file must follow the same pattern to be found.
 */
#include "content/audio/CommonSounds.h"

#include <array>

#include <fmt/core.h>

namespace Rubbleyard::CommonSounds {
namespace {

constexpr int TakeCount = 3;
/// Steps come often, and so need more takes before one is noticed again.
constexpr int StepTakeCount = 6;
// Indexed by the value of MaterialLevel, so the order must follow that enum's.
constexpr std::array<std::string_view, MaterialLevelCount> MaterialNames{"Leaves", "Flesh", "Wood",   "Plaster",
                                                                         "Brick",  "Metal", "Armour", "Earth"};

std::string_view NameOf(MaterialLevel material) {
    return MaterialNames.at(static_cast<std::size_t>(material));
}

// Numbers start at 1: "Wood" and "Impact" with the usual count give Sounds/WoodImpact1.wav to
// Sounds/WoodImpact3.wav.
std::vector<AudioClip> Takes(std::string_view name, std::string_view kind, int count = TakeCount) {
    std::vector<AudioClip> takes;
    for (int take = 1; take <= count; ++take) takes.push_back({fmt::format("Sounds/{}{}{}.wav", name, kind, take)});
    return takes;
}

}  // namespace

std::vector<AudioClip> Steps() {
    return Takes("Foot", "Step", StepTakeCount);
}

std::vector<AudioClip> OwnSteps() {
    return Takes("Own", "Step", StepTakeCount);
}

std::vector<AudioClip> Impacts(MaterialLevel material) {
    return Takes(NameOf(material), "Impact");
}

std::vector<AudioClip> Crumbles(MaterialLevel material) {
    return Takes(NameOf(material), "Crumble");
}

}  // namespace Rubbleyard::CommonSounds
