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

/// Takes a weapon out of its socket into the world where it is, at its own size rather than the socket's.
inline void UnseatWeapon(WeaponController& weapon) {
    Transform& transform = weapon.GetTransform();
    const Vec3 ownScale = transform.LocalScale();
    weapon.Object().SetParent(nullptr);
    transform.SetLocalScale(ownScale);
}

}  // namespace Rubbleyard
