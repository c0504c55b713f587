#include "engine/physics/internal/Tunnelling.h"

#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderIndex.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

/// The swept sphere is this much of the largest that fits, so that the shape around it is sure to touch.
constexpr float CoreShare = 0.8f;
/// How far around a sweep the search for its neighbours reaches: about a ragdoll's height.
constexpr float NeighbourhoodReach = 1;

float CoreRadius(const SimObject::Part& part) {
    const Vec3 extents = part.geometry.LocalBox().Extents();
    return CoreShare * std::min({extents.x, extents.y, extents.z});
}

bool CanStop(const ColliderProxy& obstacle, const ColliderProxy& mover, CollisionMode mode) {
    if (obstacle.collider.IsTrigger() || obstacle.body == mover.body || mover.Ignores(obstacle)) return false;
    if (!obstacle.body) return true;
    return (mode == CollisionMode::Continuous || !obstacle.body->owner.IsDynamic()) &&
           mover.body->object.Body().checkCollideWith(&obstacle.body->object.Body());
}

}  // namespace

const std::vector<ColliderProxy*>& Neighbourhood::Within(ColliderIndex& index, const Bounds& box, LayerMask mask) {
    // The frame is checked too, in case the step that should have made it forget never came.
    if (!known || frame != Time::FrameCount() || layers != mask || !around.Contains(box)) {
        around = {box.min - NeighbourhoodReach, box.max + NeighbourhoodReach};
        layers = mask;
        frame = Time::FrameCount();
        known = true;
        near = index.Within(around, mask);
    }
    // A leaf holds its collider's bounds, so these are the ones that a search of `box` itself would find.
    found.clear();
    for (ColliderProxy* proxy : near) {
        if (Intersect(proxy->WorldBounds(), box)) found.push_back(proxy);
    }
    return found;
}

SweptCore CoreOf(const SimObject& object) {
    const auto core = std::ranges::max_element(object.Parts(), {}, &CoreRadius);
    return {static_cast<std::size_t>(core - object.Parts().begin()), core->offset * core->geometry.LocalBox().Center(),
            CoreRadius(*core)};
}

void PreventTunnelling(SimObject& object, const SweptCore& core, CollisionMode mode, ColliderIndex& index) {
    if (object.Parts().empty()) return;
    btRigidBody& body = object.Body();
    const Vec3 travel = FromBullet(body.getLinearVelocity()) * Time::PhysicsStep;
    const float length = Length(travel);
    if (length <= core.radius) return;

    RigidPose pose = FromBullet(body.getWorldTransform());
    const Pill probe = Pill::Sphere(pose * core.center, core.radius);
    const ColliderProxy& mover = *object.Parts()[core.part].collider;
    const Vec3 direction = travel / length;
    float free = length;
    Neighbourhood& neighbourhood = object.Owner().Neighbours();
    for (ColliderProxy* obstacle : neighbourhood.Within(index, probe.SweptBox(travel), mover.collidingLayers)) {
        if (!CanStop(*obstacle, mover, mode)) continue;
        const float recedes = obstacle->body ? Dot(obstacle->body->owner.Velocity(), direction) * Time::PhysicsStep : 0;
        const auto hit = obstacle->Geometry().Sweep(probe, direction, std::min(free, length - recedes));
        if (hit) free = hit->distance;
    }
    if (free == length) return;
    pose.position += direction * free;
    object.Teleport(pose);
}

}  // namespace Rubbleyard
