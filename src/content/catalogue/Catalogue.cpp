/*
 * Joins the entries of every group into one list, then marks those that can be given as rewards.
 * The order of the calls is the order of the result.
 */
#include "content/catalogue/Catalogue.h"

#include <algorithm>
#include <array>

#include "content/characters/Characters.h"
#include "content/props/PropEntries.h"
#include "content/props/Sliceables.h"
#include "content/vehicles/Vehicles.h"
#include "content/weapons/Explosives.h"
#include "content/weapons/Guns.h"
#include "content/weapons/Melee.h"
#include "content/weapons/SpecialGuns.h"

namespace Rubbleyard {
namespace {

/// What the maps' stands offer as rewards.
constexpr std::array<std::string_view, 3> Prizes{"Minigun", "Plasma rifle", "Sniper rifle"};

}  // namespace

std::vector<SpawnObject> Catalogue() {
    std::vector<SpawnObject> items;
    const auto add = [&items](const std::vector<SpawnObject>& more) {
        items.insert(items.end(), more.begin(), more.end());
    };
    add(Props::Entries());
    add(Guns::Entries());
    add(SpecialGuns::Entries());
    add(Explosives::Entries());
    add(Characters::CatalogueItems());
    add(Melee::Entries());
    add(Sliceables::Entries());
    add(Vehicles::CatalogueItems());
    // Runs after all groups are in, so a prize is found whichever group it came from. The match is
    // by exact name: an item renamed without its entry in Prizes stops being a reward.
    for (SpawnObject& item : items) item.rewardObject = std::ranges::count(Prizes, item.spawnObject.Name()) > 0;
    return items;
}

}  // namespace Rubbleyard
