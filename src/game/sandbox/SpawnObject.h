#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace Rubbleyard {

/// A category's value is the index of its button in the spawn panel.
enum class Categories : std::int32_t { Characters, Stable, Ranged, Exposive, Animals, Vehicle, Props };

inline constexpr int CategoryCount = 7;

/// One item of the spawn catalogue. It goes by its template's name.
struct SpawnObject {
    Template<> spawnObject;
    int maxSpawnCount = 5;
    Sprite spawnSprite;
    /// Marks the item's button; spawning it asks for no advertisement.
    bool rewardObject = false;
    Categories categories = Categories::Characters;
};

}  // namespace Rubbleyard
