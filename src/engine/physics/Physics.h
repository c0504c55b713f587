#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace Rubbleyard {

/// Where a query met a collider. The pointers are good until the frame ends.
struct RayHit {
    /// Never null.
    Collider* collider = nullptr;
    /// Null when the collider has no body.
    RigidBody* body = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;

    /// The body's object, or the collider's when it has no body.
    SceneObject& HitObject() const { return body ? body->Object() : collider->Object(); }
};

enum class Triggers { Include, Ignore };

/// The stretch of line from one point to another.
struct LineSegment {
    Vec3 from;
    Vec3 to;
};

/// How the colliders of two layers treat one another. Queries take no notice of it.
enum class LayerRule {
    Collide,
    /// Solid colliders pass through each other, but triggers report.
    TriggersOnly,
    Ignore,
};

struct PhysicsStats {
    /// Running rigid bodies, and the dynamic ones among them that are not asleep.
    std::size_t bodies = 0;
    std::size_t awakeBodies = 0;
    std::size_t colliders = 0;
    std::size_t steps = 0;
    /// Processor time spent inside the physics library's step since the world began.
    double stepSeconds = 0;
    /// The part of `stepSeconds` that our own contacts with meshes took.
    double meshContactSeconds = 0;
};

/// The current world's physics. Queries see every collider where its transform is now, and list each once, nearest
/// first.
namespace Physics {

inline constexpr LayerMask QueriedLayers = LayerMask::AllBut({Layers::Unqueried});
/// Longer than any world is wide.
inline constexpr float Unlimited = 1e4f;
/// A body below this height has fallen out of the world.
inline constexpr float LowestHeight = -100;

/// The nearest hit. Colliders that contain the origin are skipped.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Unlimited, LayerMask mask = QueriedLayers,
                              Triggers triggers = Triggers::Include);
/// Colliders that contain the origin are hit there, at distance 0, with a normal against the ray.
std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited, LayerMask mask = QueriedLayers,
                               Triggers triggers = Triggers::Include);
/// `Raycast` from one point to another.
std::optional<RayHit> Linecast(const Vec3& from, const Vec3& to, LayerMask mask = QueriedLayers,
                               Triggers triggers = Triggers::Include);
/// What `Linecast` gives along each segment, with one search for all of them: for many short segments close together.
std::vector<std::optional<RayHit>> Linecasts(std::span<const LineSegment> segments, LayerMask mask = QueriedLayers,
                                             Triggers triggers = Triggers::Include);
/// What the sphere overlaps at its start is hit at distance 0, at its closest point, and the closest comes first.
std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Unlimited,
                                  LayerMask mask = QueriedLayers, Triggers triggers = Triggers::Include);
/// Ordered by the distance to each collider's bounds.
std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask = QueriedLayers,
                                     Triggers triggers = Triggers::Include);

Vec3 Gravity();
void SetGravity(const Vec3& gravity);

/// All layers collide at first. A layer that collides with none stays out of the simulation, and is cheap to move.
void SetLayerRule(Layer a, Layer b, LayerRule rule);
/// The same rule between `a` and each of `others`.
void SetLayerRules(Layer a, LayerMask others, LayerRule rule);
/// Keeps two colliders from touching or triggering one another, for as long as both exist.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

PhysicsStats Stats();

}  // namespace Physics
}  // namespace Rubbleyard
