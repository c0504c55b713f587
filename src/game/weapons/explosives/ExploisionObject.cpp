/*
 * Carries out a blast: `DoExploision` collects the colliders in range and hands them to `Strike`,
 * which hits whatever receiver a collider has. A collider without one may carry another explosive,
 * which is then set off a step later, so a chain spreads from blast to blast.
 */
#include "game/weapons/explosives/ExploisionObject.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/core/EffectPoolManager.h"
#include "game/core/SoundManager.h"
#include "game/weapons/Attack.h"

namespace Rubbleyard {

void ExploisionObject::DoExploision() {
    // The flag is set before anything is struck. Since the object lives on until the frame ends, a
    // second trigger, or its own collider turning up in range, would otherwise repeat the blast.
    if (std::exchange(exploded, true)) return;
    // It takes effect at the end of the frame, and so holds even if a receiver fails.
    Object().Destroy();

    const Vec3 centre = GetTransform().Position();
    SoundManager::Instance()->PlayFXSound(exploisionSound);
    if (ExploisionEffect) ExploisionEffect.Instantiate({.position = centre});
    const std::vector<Collider*> inRange = Physics::OverlapSphere(centre, exloisionRange, attackLayerMask);
    // With 14 colliders in range and a limit of 10, the last 4 in the query's order are left out,
    // whatever their distance.
    for (int i = 0; i < std::min(static_cast<int>(inRange.size()), maxRaycast); ++i) Strike(*inRange[i]);
}

void ExploisionObject::DoSubExploision(ExploisionObject& subObject) {
    // Waiting a step keeps a long chain from nesting one blast inside the loop of another.
    subObject.ExplodeAfter(Time::PhysicsStep);
}

void ExploisionObject::ExplodeAfter(float seconds) {
    CallLater(&ExploisionObject::DoExploision, seconds);
}

void ExploisionObject::Strike(Collider& collider) {
    const Vec3 centre = GetTransform().Position();
    // A mesh collider counts as hit at the centre itself, so its distance is 0 and its blow does
    // not fade.
    const Vec3 point = dynamic_cast<MeshCollider*>(&collider) ? centre : collider.ClosestPoint(centre);
    const Vec3 direction = Normalized(point - centre);
    const Attack whole{destructionStrength, hitDuration, attackForce, damage, attackLevel, exloisionRange};
    const Attack faded = whole.FadedOver(Distance(centre, point));

    // The branches exclude each other, so one collider yields at most one blow. Bodies and voxels
    // take the faded attack, while interactive objects and the player take the whole one at any
    // distance within range.
    const Receiver receiver = Receiver::Of(collider, ReceiverOrder::InteractiveThenPlayer);
    if (receiver.body) {
        faded.Strike(*receiver.body, point, direction);
    } else if (receiver.voxels) {
        faded.Strike(*receiver.voxels, point, direction);
    } else if (receiver.interactive) {
        whole.Strike(*receiver.interactive, centre, GetTransform().Forward());
    } else if (receiver.player) {
        whole.Strike(*receiver.player, point, direction);
    } else {
        if (auto* other = collider.Get<ExploisionObject>()) DoSubExploision(*other);
        // Nothing here received a blow, so there is no material to pick an impact effect by.
        return;
    }
    EffectPoolManager::Instance()->CreatImpactVfx(receiver.Material(), point, direction);
}

}  // namespace Rubbleyard
