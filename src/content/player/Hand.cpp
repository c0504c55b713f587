/*
 * Late in the frame it moves the hand to the named part of the held weapon and then turns the
 * forearm along the line from the elbow.
 */
#include "content/player/Hand.h"

namespace Rubbleyard {

void Hand::OnLateUpdate() {
    const WeaponController* weapon = holder->currentWeapone.Get();
    const SceneObject* held = weapon ? weapon->Object().FindDescendant(part) : nullptr;
    // A weapon without that part leaves the hand at rest too.
    const Transform& place = held ? held->GetTransform() : *rest;
    const bool isHandle = held && weapon->attachCategories == WeaponController::AttachCategories::Stable;
    GetTransform().SetPose(place.Position(), isHandle ? Quat(place.Rotation() * handleTurn) : place.Rotation());
    forearm->LookAlong(forearm->Position() - elbow->Position(), elbow->Up());
}

}  // namespace Rubbleyard
