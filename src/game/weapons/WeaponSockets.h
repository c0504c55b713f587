#pragma once

#include "game/weapons/WeaponController.h"

namespace Rubbleyard {

/// Puts a weapon into the socket of its category, at that socket's origin. One of no category is left where it is.
inline void SeatWeapon(WeaponController& weapon, Transform& ranged, Transform& stable, Transform& explosive) {
    using enum WeaponController::AttachCategories;
    const WeaponController::AttachCategories category = weapon.attachCategories;
    if (category == None) return;
    const Transform& socket = category == Ranged ? ranged : category == Stable ? stable : explosive;
    weapon.Object().SetParent(&socket.Object(), Keep::LocalPose);
    weapon.GetTransform().SetLocalPose({}, Quat::Identity);
}

}  // namespace Rubbleyard
