#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace Rubbleyard {

using ColliderList = std::vector<Ref<Collider>>;

/// Every collider on an active object at or below `top`, enabled or not.
inline ColliderList ActiveCollidersIn(const SceneObject& top) {
    const std::vector<Collider*> found = top.GetAllInTree<Collider>();
    return {found.begin(), found.end()};
}

inline bool IsListed(const ColliderList& list, const Collider& collider) {
    return std::ranges::find(list, &collider, &Ref<Collider>::Get) != list.end();
}

}  // namespace Rubbleyard
