/*
 * Sways the held item each frame and polls the buttons for a swing or a throw. A throw launches a
 * separate copy and only switches off the renderers here, so the component lives on to receive the
 * delayed call that brings the item back. Until then the update returns early, which blocks
 * swinging and throwing alike.
 */
#include "game/demos/Demo_Weapon.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/demos/Movement.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard::Kelmora {
namespace {

constexpr float ReturnDelay = 3;

}  // namespace

void Demo_Weapon::OnStart() {
    defaultPos = GetTransform().LocalPosition();
    // The first swing also has to wait for a full cycle.
    nextTimeToFire = Time::Now() + fireCycle;
}

void Demo_Weapon::OnUpdate() {
    if (!exists) return;
    Sway();
    if (isHitable && controls->primary->IsPressed() && Time::Now() > nextTimeToFire) {
        Hit();
        nextTimeToFire = Time::Now() + fireCycle;
    }
    if (isThrowable && controls->secondary->IsPressed()) Throw();
}

void Demo_Weapon::Sway() {
    // Needs a Movement in the world, since the reference is used unchecked.
    const Movement& walker = *Movement::instance();
    const Vec2 walk = walker.FindVelRelativeToLook();
    // The item lags behind the motion: walking ahead at 5 metres a second with an offset of 0.008
    // draws it back by 0.04 metres.
    const Vec3 target = defaultPos - Vec3(walk.x, walker.GetFallSpeed(), walk.y) * posOffset;
    Transform& own = GetTransform();
    own.SetLocalPosition(SmoothDamp(own.LocalPosition(), target, currentVel, posSmooth, Time::Delta()));
}

void Demo_Weapon::Hit() {
    Require<Animator>().SetTrigger(HitTrigger);
    const Transform& eye = mainCamera->GetTransform();
    const auto struck = Physics::OverlapSphere(eye.Position() + eye.Forward() * hitOffset, hitRadius, hitLayer);
    // Searching from the root lets a hit on any part of the tree count. The event is raised once a
    // swing, however many colliders were met.
    const auto isOfVoxels = [](const Collider* collider) { return collider->Object().Root().GetInTree<VoxelObject>(); };
    if (std::ranges::any_of(struck, isOfVoxels)) onVoxelsStruck.Raise();
}

void Demo_Weapon::Throw() {
    auto& body = thrownObject.Instantiate(Placement::At(GetTransform())).Require<RigidBody>();
    // A velocity change ignores mass, so heavy and light objects leave equally fast.
    body.AddForce(mainCamera->GetTransform().Forward() * throwingForce, ForceMode::VelocityChange);
    body.AddTorque(Random().InsideUnitSphere() * throwingTorque);
    SetExists(false);
    CallLater(&Demo_Weapon::Activate, ReturnDelay);
}

void Demo_Weapon::SetExists(bool inHand) {
    exists = inHand;
    for (Renderer* renderer : Object().GetAllInTree<Renderer>(Search::IncludeHidden)) renderer->SetEnabled(inHand);
}

}  // namespace Rubbleyard::Kelmora
