#include "engine/physics/CapsuleController.h"

#include "engine/physics/internal/PhysicsSystem.h"
#include "engine/physics/internal/Tolerances.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

using Tolerances::HarmlessOverlap;
using Tolerances::Skin;
constexpr int MostEscapes = 6;
constexpr int MostSlides = 4;

/// One move of a capsule among the obstacles within its reach.
class Walk {
public:
    Walk(const Pill& start, const CapsuleControllerDesc& desc, ColliderIndex::Found nearby)
        : pill(start),
          stepHeight(desc.stepHeight),
          leastUp(std::cos(Radians(desc.slopeLimit))),
          obstacles(std::move(nearby)) {}

    Vec3 Center() const { return pill.Center(); }

    /// Moves out of what it overlaps, but through nothing else: a load must not press it under the floor.
    void Escape() {
        bool stuck = true;
        for (int attempt = 0; stuck && attempt < MostEscapes; ++attempt) {
            stuck = false;
            for (ColliderProxy* obstacle : obstacles) {
                const std::optional<Separation> out = obstacle->Geometry().Penetration(pill);
                if (!out || out->distance > -HarmlessOverlap) continue;
                Advance(out->normal * -out->distance);
                stuck = true;
            }
        }
    }

    /// Moves level, over a ledge if one is in the way and `mayStep`.
    void Stride(const Vec3& travel, bool mayStep) {
        const Pill start = pill;
        if (!SlideAlongWalls(travel) || !mayStep) return;

        const Pill blocked = std::exchange(pill, start);
        Advance(Axis::Up * stepHeight);
        const float raised = pill.a.y - start.a.y;
        SlideAlongWalls(travel);
        const std::optional<SurfaceHit> landing = Advance(Axis::Down * (raised + Skin));
        const bool onLedge = landing && IsFloor(*landing) && landing->point.y - start.Box().min.y <= stepHeight + Skin;
        if (!onLedge || Dot(pill.a - blocked.a, travel) <= 0) pill = blocked;
    }

    /// Moves up or down, slipping off what is too steep. Returns whether it came to stand on something.
    bool Climb(float height) {
        Vec3 travel = Axis::Up * height;
        for (int slide = 0; slide < MostSlides; ++slide) {
            const std::optional<SurfaceHit> hit = Advance(travel);
            if (!hit) return false;
            if (height < 0 && IsFloor(*hit)) return true;
            travel = ProjectOnPlane(travel - Normalized(travel) * hit->distance, hit->normal);
        }
        // Wedged between steep faces, which is as good as standing.
        return height < 0;
    }

private:
    bool IsFloor(const SurfaceHit& hit) const { return std::max(hit.normal.y, hit.faceNormal.y) >= leastUp; }

    /// Moves until something is in the way.
    std::optional<SurfaceHit> Advance(const Vec3& travel) {
        if (IsNearZero(travel)) return {};
        const Vec3 direction = Normalized(travel);
        float reach = Length(travel);
        std::optional<SurfaceHit> first;
        for (ColliderProxy* obstacle : obstacles) {
            if (const auto hit = obstacle->Geometry().Sweep(pill, direction, reach)) {
                first = hit;
                reach = hit->distance;
            }
        }
        pill = pill.Moved(direction * reach);
        return first;
    }

    /// Returns whether it met something too steep to walk up.
    bool SlideAlongWalls(const Vec3& wanted) {
        bool metWall = false;
        Vec3 travel = wanted;
        // Sliding back against the wanted way is what makes a capsule shiver in a corner.
        for (int slide = 0; slide < MostSlides && Dot(travel, wanted) > 0; ++slide) {
            const std::optional<SurfaceHit> hit = Advance(travel);
            if (!hit) break;
            travel -= Normalized(travel) * hit->distance;
            const bool wall = hit->normal.y < leastUp;
            travel = wall ? ProjectOnPlane(Horizontal(travel), Horizontal(hit->normal))
                          : ProjectOnPlane(travel, hit->normal);
            metWall = metWall || wall;
        }
        return metWall;
    }

    Pill pill;
    float stepHeight;
    float leastUp;
    ColliderIndex::Found obstacles;
};

}  // namespace

void CapsuleController::Move(const Vec3& displacement) {
    if (!IsRunning() || !IsFinite(displacement)) return;
    PhysicsSystem& system = Use<PhysicsSystem>();
    Pill pill = Proxy().Geometry().AsPill();
    pill.radius += Skin;

    const Bounds reach = pill.Box(Length(displacement) + settings.stepHeight + settings.radius);
    ColliderIndex::Found obstacles = system.index.Within(reach, system.layerRules.CollidingWith(Object().GetLayer()));
    std::erase_if(obstacles, [this](const ColliderProxy* other) {
        return other->collider.IsTrigger() || other->collider.Object().IsWithin(Object()) || Proxy().Ignores(*other);
    });

    Walk walk(pill, settings, std::move(obstacles));
    walk.Escape();
    const Vec3 start = walk.Center();
    walk.Stride(Horizontal(displacement), grounded);
    grounded = walk.Climb(displacement.y);

    if (Time::Delta() > 0) velocity = (walk.Center() - start) / Time::Delta();
    GetTransform().Translate(walk.Center() - pill.Center());
}

ColliderGeometry CapsuleController::MakeGeometry() {
    const Vec3 scale = GetTransform().Scale();
    return ColliderGeometry::Round({GetTransform().PointToWorld(settings.center), {}},
                                   settings.radius * std::max(scale.x, scale.z), settings.height * scale.y);
}

}  // namespace Rubbleyard
