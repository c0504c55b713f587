#include <gtest/gtest.h>

#include "engine/math/RandomGenerator.h"
#include "engine/physics/internal/Proximity.h"
#include "engine/physics/internal/Tolerances.h"
#include "oracles/PlainGeometry.h"

namespace Rubbleyard {
namespace {

/// Rounding of the fast routines, at the sizes of a few metres that these shapes have.
constexpr float Rounding = 2e-5f;
/// How far a probe is moved to see that its normal points out.
constexpr float Nudge = 0.01f;
/// A travel that passes nearer than this to its target merely grazes it, and may hit it or not.
constexpr float Grazing = 1e-3f;

/// A capsule, a sphere or a point, within a few metres of the origin, in any attitude.
Pill RandomPill(RandomGenerator& random) {
    const Vec3 a = random.InsideUnitSphere() * 2.0f;
    const float length = random.Int(0, 3) == 0 ? 0.0f : random.Real(0.05f, 2);
    const float radius = random.Int(0, 5) == 0 ? 0.0f : random.Real(0.02f, 0.6f);
    return {a, a + random.OnUnitSphere() * length, radius};
}

Facet RandomFacet(RandomGenerator& random) {
    for (;;) {
        const Vec3 center = random.InsideUnitSphere() * 2.0f;
        const Facet facet{center + random.InsideUnitSphere() * 2.0f, center + random.InsideUnitSphere() * 2.0f,
                          center + random.InsideUnitSphere() * 2.0f};
        // Slivers are made by rounding, not by any shape that matters.
        const float longest =
            std::max({Distance(facet.a, facet.b), Distance(facet.b, facet.c), Distance(facet.c, facet.a)});
        if (Length(facet.AreaNormal()) > 0.1f * longest * longest) return facet;
    }
}

Plain::Triangle Plainly(const Facet& facet) {
    return {facet.a, facet.b, facet.c};
}

float PlainDistance(const Pill& probe, const Pill& target) {
    return Plain::SegmentToSegment(probe.a, probe.b, target.a, target.b) - probe.radius - target.radius;
}

float PlainDistance(const Pill& probe, const Facet& target) {
    return Plain::SegmentToTriangle(probe.a, probe.b, Plainly(target)) - probe.radius;
}

float OnSurfaceMiss(const Vec3& point, const Pill& target) {
    return std::abs(Plain::PointToSegment(point, target.a, target.b) - target.radius);
}

float OnSurfaceMiss(const Vec3& point, const Facet& target) {
    return Plain::PointToTriangle(point, Plainly(target));
}

/// A probe aimed at somewhere near the target's middle, so that about half of the sweeps hit.
Vec3 AimAt(const Vec3& from, const Vec3& target, RandomGenerator& random) {
    return Normalized(target + random.InsideUnitSphere() * 1.5f - from);
}

template <class Target>
void ExpectPlainSeparation(const Pill& probe, const Target& target, const Separation& apart) {
    const float plain = PlainDistance(probe, target);
    ASSERT_NEAR(apart.distance, plain, Rounding);
    EXPECT_LT(OnSurfaceMiss(apart.point, target), Rounding);
    EXPECT_NEAR(Length(apart.normal), 1, 1e-5f);
    // Out along the normal, the gap grows by just as much, as it does along no other way.
    if (plain + probe.radius > Grazing) {
        EXPECT_NEAR(PlainDistance(probe.Moved(apart.normal * Nudge), target), plain + Nudge, Rounding);
    }
}

TEST(ProximityTest, TheSeparationOfTwoPillsIsTheirPlainDistance) {
    RandomGenerator random(3);
    for (int i = 0; i < 1500; ++i) {
        const Pill probe = RandomPill(random);
        const Pill target = RandomPill(random);
        ExpectPlainSeparation(probe, target, Separate(probe, target));
        if (HasFatalFailure()) return;
    }
}

TEST(ProximityTest, TheSeparationOfAPillAndAFacetIsTheirPlainDistanceFromEitherSide) {
    RandomGenerator random(5);
    int pierced = 0;
    for (int i = 0; i < 1500; ++i) {
        const Pill probe = RandomPill(random);
        const Facet target = RandomFacet(random);
        const Separation apart = Separate(probe, target);
        if (Plain::SegmentToTriangle(probe.a, probe.b, Plainly(target)) < Rounding) {
            // An axis through the facet is as deep as the probe's radius, whichever way it leaves.
            EXPECT_NEAR(apart.distance, -probe.radius, Rounding);
            ++pierced;
            continue;
        }
        ExpectPlainSeparation(probe, target, apart);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(pierced, 5);
}

TEST(ProximityTest, ALinePiercesTheFrontOfAFacetWhereItsPlainWalkDoes) {
    RandomGenerator random(7);
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        const Facet facet = RandomFacet(random);
        const Vec3 origin = random.InsideUnitSphere() * 4.0f;
        const Vec3 direction = AimAt(origin, (facet.a + facet.b + facet.c) / 3.0f, random);
        const std::optional<float> plain = Plain::EntersFront(origin, direction, Plainly(facet));
        // A line that meets the plane at an edge, or starts on it, may go either way.
        const Vec3 normal = facet.UnitNormal();
        const float height = Dot(origin - facet.a, normal);
        const Vec3 onPlane = origin + direction * (height / std::max(-Dot(direction, normal), 1e-6f));
        const float toEdge = std::min({Plain::PointToSegment(onPlane, facet.a, facet.b),
                                       Plain::PointToSegment(onPlane, facet.b, facet.c),
                                       Plain::PointToSegment(onPlane, facet.c, facet.a)});
        if (toEdge < 1e-4f || std::abs(height) < 1e-4f) continue;

        const std::optional<float> pierced = Pierce(origin, direction, facet);
        ASSERT_EQ(pierced.has_value(), plain.has_value()) << i;
        if (!plain) continue;
        EXPECT_NEAR(*pierced, *plain, Rounding * (1 + *plain));
        ++hits;
    }
    EXPECT_GT(hits, 150);
}

/// How a sweep's answer stands to the plain one: where it stops the probe must be in touch and not yet through, and
/// it must not stop short of a true first touch by more than the touch allows.
template <class Target>
void ExpectPlainSweep(const Pill& probe, const Vec3& direction, float reach, const Target& target,
                      const std::optional<SurfaceHit>& hit, const Plain::FirstTouch& plain, int& hits) {
    ASSERT_EQ(hit.has_value(), plain.travel.has_value()) << "closest " << plain.closest;
    if (!hit) return;
    ++hits;
    const float gapThere = PlainDistance(probe.Moved(direction * hit->distance), target);
    EXPECT_GT(gapThere, -Rounding);
    EXPECT_LT(gapThere, Tolerances::SweepContact + Rounding);
    EXPECT_LE(hit->distance, *plain.travel + Rounding);
    EXPECT_LT(OnSurfaceMiss(hit->point, target), Tolerances::SweepContact + Rounding);
    // The probe meets the target head on or at a slant, never from behind.
    EXPECT_LT(Dot(hit->normal, direction), 0);
    EXPECT_LE(hit->distance, reach);
}

TEST(ProximityTest, APillSweptAtAPillStopsWhereItFirstTouches) {
    RandomGenerator random(11);
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        const Pill probe = RandomPill(random);
        const Pill target = RandomPill(random);
        if (PlainDistance(probe, target) < Grazing) continue;
        const Vec3 direction = AimAt(probe.Center(), target.Center(), random);
        const float reach = random.Real(0.5f, 6);
        const Plain::FirstTouch plain = Plain::FirstZero(
            [&](float travel) { return PlainDistance(probe.Moved(direction * travel), target); }, reach);
        if (std::abs(plain.closest) < Grazing) continue;
        ExpectPlainSweep(probe, direction, reach, target, Sweep(probe, direction, reach, target), plain, hits);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(hits, 100);
}

TEST(ProximityTest, APillSweptAtTheFrontOfAFacetStopsWhereItFirstTouches) {
    RandomGenerator random(13);
    int hits = 0;
    int fromBehind = 0;
    for (int i = 0; i < 400; ++i) {
        const Pill probe = RandomPill(random);
        const Facet target = RandomFacet(random);
        // The probe starts in front of the facet's plane.
        const Vec3 front = target.UnitNormal();
        if (std::min(Dot(probe.a - target.a, front), Dot(probe.b - target.a, front)) < 0) continue;
        if (PlainDistance(probe, target) < Grazing) continue;
        const Vec3 direction = AimAt(probe.Center(), (target.a + target.b + target.c) / 3.0f, random);
        const float reach = random.Real(0.5f, 6);
        const std::optional<SurfaceHit> hit = Sweep(probe, direction, reach, target);
        if (Dot(direction, front) >= 0) {
            // Moving along the facet or away from its front, the probe passes.
            EXPECT_FALSE(hit);
            ++fromBehind;
            continue;
        }
        // So slow an approach is a slide.
        if (Dot(direction, front) > -0.01f) continue;
        const Plain::FirstTouch plain = Plain::FirstZero(
            [&](float travel) { return PlainDistance(probe.Moved(direction * travel), target); }, reach);
        if (std::abs(plain.closest) < Grazing) continue;
        ExpectPlainSweep(probe, direction, reach, target, hit, plain, hits);
        if (HasFatalFailure()) return;
        if (hit) {
            EXPECT_NEAR(Dot(hit->faceNormal, front), 1, 1e-5f);
        }
    }
    EXPECT_GT(hits, 40);
    EXPECT_GT(fromBehind, 5);
}

TEST(ProximityTest, ASweepThatClosesInOnAFacetAtAShallowSlantStillStops) {
    const Facet ground{{-50, 0, -50}, {0, 0, 50}, {50, 0, -50}};
    int hits = 0;
    // Slants from a degree down to a fraction of one.
    for (const float drop : {0.02f, 0.01f, 0.004f}) {
        for (const Pill& probe :
             {Pill::Sphere({-10, 0.1f, 0}, 0.05f), Pill{{-10, 0.2f, -0.3f}, {-10, 0.1f, 0.3f}, 0.02f}}) {
            const Vec3 direction = Normalized(Vec3(1, -drop, 0));
            const float reach = 40;
            const Plain::FirstTouch plain = Plain::FirstZero(
                [&](float travel) { return PlainDistance(probe.Moved(direction * travel), ground); }, reach);
            ASSERT_TRUE(plain.travel);
            ExpectPlainSweep(probe, direction, reach, ground, Sweep(probe, direction, reach, ground), plain, hits);
        }
    }
    EXPECT_EQ(hits, 6);
}

}  // namespace
}  // namespace Rubbleyard
