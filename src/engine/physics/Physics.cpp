/*
 * Answers ray, line and sphere queries in two stages: the physics system's index lists the
 * colliders near a line or box that match the layer mask, and the exact geometry of those left
 * after the trigger filter decides what is hit. The setters write gravity, layer rules and ignored
 * pairs, then tell the system or a proxy, so that the change takes hold. No state is kept here
 * between calls.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace Rubbleyard::Physics {
namespace {

using Found = ColliderIndex::Found;

/// Beyond this many colliders around a set of lines, testing each line against all of them costs more than its search.
constexpr std::size_t MostSharedCandidates = 64;

Found Filtered(Found found, Triggers triggers) {
    if (triggers == Triggers::Ignore) {
        std::erase_if(found, [](const ColliderProxy* proxy) { return proxy->collider.IsTrigger(); });
    }
    return found;
}

Found Along(const Ray& ray, float reach, LayerMask mask, Triggers triggers) {
    return Filtered(Use<PhysicsSystem>().index.Along(ray.origin, ray.PointAt(reach), mask), triggers);
}

Found Within(const Bounds& box, LayerMask mask, Triggers triggers) {
    return Filtered(Use<PhysicsSystem>().index.Within(box, mask), triggers);
}

RayHit HitOn(const ColliderProxy& proxy, const SurfaceHit& hit) {
    return {&proxy.collider, proxy.body ? &proxy.body->owner : nullptr, hit.point, hit.normal, hit.distance};
}

/// The nearest hit among `candidates`; on a tie the first of them.
std::optional<RayHit> Nearest(const Ray& ray, float reach, const Found& candidates) {
    std::optional<RayHit> nearest;
    for (ColliderProxy* proxy : candidates) {
        const std::optional<SurfaceHit> hit = proxy->Geometry().Raycast(ray, reach);
        // `reach` shrinks with each accepted hit, so farther ones drop out. With hits at 5, 3 and
        // 3, the second replaces the first, and the third fails since 3 >= 3. While there is no
        // nearest hit yet, one at exactly `reach` still counts.
        if (!hit || (nearest && hit->distance >= reach)) continue;
        nearest = HitOn(*proxy, *hit);
        reach = hit->distance;
    }
    return nearest;
}

}  // namespace

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    // An infinite distance becomes 10000 here, which keeps the end point of the search finite.
    const float reach = std::min(maxDistance, Unlimited);
    return Nearest(ray, reach, Along(ray, reach, mask, triggers));
}

std::vector<RayHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, Triggers triggers) {
    const float reach = std::min(maxDistance, Unlimited);
    std::vector<RayHit> hits;
    for (ColliderProxy* proxy : Along(ray, reach, mask, triggers)) {
        // Asked first, because a raycast passes over a collider that the origin is inside.
        if (proxy->Geometry().Contains(ray.origin)) {
            hits.push_back(HitOn(*proxy, {0, ray.origin, -ray.direction}));
        } else if (const auto hit = proxy->Geometry().Raycast(ray, reach)) {
            hits.push_back(HitOn(*proxy, *hit));
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Linecast(const Vec3& from, const Vec3& to, LayerMask mask, Triggers triggers) {
    return Raycast({from, to - from}, Distance(from, to), mask, triggers);
}

std::vector<std::optional<RayHit>> Linecasts(std::span<const LineSegment> segments, LayerMask mask, Triggers triggers) {
    struct Cast {
        Ray ray;
        float reach;
        LineProbe line;
    };
    // Empty lines get an entry too, so that one index fits `segments`, `casts` and `hits`.
    std::vector<Cast> casts;
    casts.reserve(segments.size());
    std::optional<Bounds> around;
    for (const auto& [from, to] : segments) {
        // As `Linecast` makes its ray, so that each line is tested as it would be alone.
        const Ray ray(from, to - from);
        const float reach = std::min(Distance(from, to), Unlimited);
        const Cast& cast = casts.emplace_back(ray, reach, LineProbe(ray.origin, ray.PointAt(reach)));
        if (cast.line.IsEmpty()) continue;
        if (!around) around = cast.line.Around();
        around->Include(cast.line.Around().min);
        around->Include(cast.line.Around().max);
    }
    std::vector<std::optional<RayHit>> hits(segments.size());
    // With no line to search along, there is no search, as with single casts.
    if (!around) return hits;
    // Mask and triggers are settled here, so the shared path below has only to test each line
    // against the candidates.
    const Found near = Within(*around, mask, triggers);
    // Lines spread so wide that the box holds this many are better searched for one by one.
    const bool shared = near.size() <= MostSharedCandidates;
    Found along;
    for (std::size_t i = 0; i < casts.size(); ++i) {
        const Cast& cast = casts[i];
        if (cast.line.IsEmpty()) continue;
        if (shared) {
            along.clear();
            for (ColliderProxy* proxy : near) {
                if (cast.line.Finds(*proxy)) along.push_back(proxy);
            }
        } else {
            along = Along(cast.ray, cast.reach, mask, triggers);
        }
        hits[i] = Nearest(cast.ray, cast.reach, along);
    }
    return hits;
}

std::vector<RayHit> SphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask, Triggers triggers) {
    const float reach = std::min(maxDistance, Unlimited);
    const Pill probe = Pill::Sphere(ray.origin, radius);
    std::vector<RayHit> hits;
    for (ColliderProxy* proxy : Within(probe.SweptBox(ray.direction * reach), mask, triggers)) {
        const ColliderGeometry& geometry = proxy->Geometry();
        // The overlap goes first: what the sphere touches at its start is reported at 0, and only
        // the rest is swept for.
        if (geometry.Overlaps(probe)) {
            hits.push_back(HitOn(*proxy, {0, geometry.ClosestPoint(ray.origin), -ray.direction}));
        } else if (const auto hit = geometry.Sweep(probe, ray.direction, reach)) {
            hits.push_back(HitOn(*proxy, *hit));
        }
    }
    // Everything overlapped at the start ties at 0, so the second key orders it: closest points
    // 0.2 and 0.5 away give (0, 0.04) and (0, 0.25).
    std::ranges::stable_sort(
        hits, {}, [&](const RayHit& hit) { return std::pair(hit.distance, DistanceSquared(hit.point, ray.origin)); });
    return hits;
}

std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask, Triggers triggers) {
    const Pill probe = Pill::Sphere(center, radius);
    std::vector<std::pair<float, Collider*>> found;
    for (ColliderProxy* proxy : Within(probe.Box(), mask, triggers)) {
        // The box around the sphere also finds colliders near its corners. With radius 1, bounds
        // whose nearest point is off by (0.9, 0.9, 0) are about 1.27 away and drop out before the
        // exact test.
        const float distance = Distance(center, proxy->WorldBounds().ClosestPoint(center));
        if (distance <= radius && proxy->Geometry().Overlaps(probe)) found.emplace_back(distance, &proxy->collider);
    }
    // Sorting by the distance alone leaves ties in the order found, not in that of the pointers'
    // addresses.
    std::ranges::stable_sort(found, {}, [](const auto& entry) { return entry.first; });
    std::vector<Collider*> colliders;
    for (const auto& [distance, collider] : found) colliders.push_back(collider);
    return colliders;
}

Vec3 Gravity() {
    return Use<PhysicsSystem>().gravity;
}

void SetGravity(const Vec3& gravity) {
    Use<PhysicsSystem>().gravity = gravity;
    // A sleeping body would not notice the new gravity, so all are woken once it is set.
    Use<PhysicsSystem>().WakeAll();
}

void SetLayerRule(Layer a, Layer b, LayerRule rule) {
    Use<PhysicsSystem>().layerRules.Set(a, b, rule);
    Use<PhysicsSystem>().NoteRulesChanged();
}

void SetLayerRules(Layer a, LayerMask others, LayerRule rule) {
    for (Layer b = 0; b < LayerCount; ++b) {
        // `others` may hold `a` itself, which sets the rule within that layer.
        if (others.Contains(b)) SetLayerRule(a, b, rule);
    }
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Without a change there is no rebuild, so existing contacts survive.
    if (a.Proxy().Ignores(b.Proxy()) == ignore) return;
    for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        std::vector<Ref<Collider>>& ignored = own->Proxy().ignored;
        // Clears out entries whose collider is gone, along with the one for `other`, so that
        // adding it below cannot list it twice.
        std::erase_if(ignored, [other = other](const Ref<Collider>& entry) { return !entry || entry.Get() == other; });
        if (ignore) ignored.emplace_back(other);
    }
    // Rebuilding either of them drops the contacts that they have.
    a.Proxy().Rearrange();
}

PhysicsStats Stats() {
    return Use<PhysicsSystem>().Stats();
}

}  // namespace Rubbleyard::Physics
