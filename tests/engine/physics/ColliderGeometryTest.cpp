/*
 * Compares the fast collision routines with plain ones that look at every triangle of a shape.
 * RandomShape makes a shape, and Plainly adds its plain form in world space: triangles, or an axis
 * and a radius. The tests draw shapes, points, probes and facets from generators with fixed seeds,
 * work out the plain answer and hold the fast one against it. Where a yes or no would hang on
 * rounding, the case is skipped, so each test also counts the cases that mattered and demands a
 * least number of them.
 */
#include "PhysicsTest.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/internal/ColliderGeometry.h"
#include "engine/physics/internal/ConvexBody.h"
#include "engine/physics/internal/Tolerances.h"
#include "oracles/PlainGeometry.h"

namespace Rubbleyard {
namespace {

using ColliderGeometryTest = PhysicsTest;
using ConvexBodyTest = PhysicsTest;
using Kind = ColliderGeometry::Kind;

/// Rounding of the fast routines, at the sizes of a few metres that these shapes have.
constexpr float Rounding = 5e-5f;
/// What lies nearer than this to a surface may count as on either side of it.
constexpr float Ambiguous = 1e-3f;
/// The same for a point, which only rounding puts on the wrong side.
constexpr float PointOnSurface = 2e-4f;

/// A shape beside the plain form of it: the triangles of its surface in the world, or for a round one its axis.
struct Shape {
    ColliderGeometry geometry;
    // Plainly fills one of two forms: these triangles for a faceted shape, or the axis and radius
    // below for a round one. Ask IsRound before reading either.
    std::vector<Plain::Triangle> surface;
    Vec3 axisFrom;
    Vec3 axisTo;
    float radius = 0;

    bool IsRound() const { return geometry.kind == Kind::Round; }
    /// Loose triangles have no inside.
    bool IsSolid() const { return geometry.kind != Kind::Triangles; }

    /// From the surface or the axis: negative inside.
    float PlainDistance(const Vec3& point) const {
        // This has a sign of its own: 0.2 from the axis of a shape with radius 0.5 gives -0.3. The
        // distance to triangles has none, so for a solid the inside test below supplies it.
        if (IsRound()) return Plain::PointToSegment(point, axisFrom, axisTo) - radius;
        const float toSurface = Plain::PointToSurface(point, surface);
        return IsSolid() && Plain::IsInside(point, surface) ? -toSurface : toSurface;
    }
    /// Between the surface or the axis and a segment, 0 if it crosses a surface.
    float PlainDistance(const Vec3& a, const Vec3& b) const {
        if (IsRound()) return Plain::SegmentToSegment(a, b, axisFrom, axisTo) - radius;
        // Not negative inside, unlike the distance of a point: a segment wholly within a solid
        // gets its distance to the nearest face. ProbeGap makes up for that.
        return Plain::SegmentToSurface(a, b, surface);
    }
    /// Whether the probe's axis reaches inside or is nearer to the surface than the probe's radius.
    float ProbeGap(const Pill& probe) const {
        const float gap = PlainDistance(probe.a, probe.b) - probe.radius;
        // With a inside, the gap becomes -radius, which says that they overlap but not how deep.
        // Testing one end is enough: if only b were inside, the axis would cross the surface, the
        // distance would be 0 and the gap -radius as well.
        return IsSolid() && !IsRound() && Plain::IsInside(probe.a, surface) ? -probe.radius : gap;
    }
};

Quat RandomRotation(RandomGenerator& random) {
    return Quat::Euler(random.Real(0, 360), random.Real(0, 360), random.Real(0, 360));
}

// Takes the plain form from the finished geometry and not from the numbers it was made with, so
// that both describe the same shape. The parameter is moved from at once, hence the reads through
// `made`.
Shape Plainly(ColliderGeometry geometry) {
    Shape shape{std::move(geometry)};
    const ColliderGeometry& made = shape.geometry;
    if (made.kind == Kind::Round) {
        // The axis runs along the shape's own y, scale.y to either side of the middle. For a
        // sphere that is 0, and both ends fall on its centre.
        const Vec3 half = made.pose.rotation * Vec3(0, made.scale.y, 0);
        shape.axisFrom = made.pose.position - half;
        shape.axisTo = made.pose.position + half;
        shape.radius = made.scale.x;
        return shape;
    }
    const Mesh& mesh = made.mesh->Surface();
    // Scaled before it is posed, so that an uneven stretch follows the shape's own axes and not
    // the world's.
    const auto world = [&](std::uint32_t index) { return made.pose * (mesh.positions[index] * made.scale); };
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The order of the corners is kept, because the tests take a face's front from the cross
        // product of its edges.
        shape.surface.push_back({world(mesh.indices[i]), world(mesh.indices[i + 1]), world(mesh.indices[i + 2])});
    }
    return shape;
}

/// A lumpy convex cloud of points.
MeshPtr Pebble(RandomGenerator& random) {
    Mesh mesh;
    const Vec3 stretch(random.Real(0.3f, 1), random.Real(0.3f, 1), random.Real(0.3f, 1));
    // Points of a stretched sphere all lie on a convex surface. Just positions are filled in here:
    // the triangles that Plainly reads are those of the cooked mesh.
    for (int i = 0; i < 14; ++i) mesh.positions.push_back(random.OnUnitSphere() * stretch);
    return FinishMesh(std::move(mesh));
}

/// One of each kind in turn, near the origin, in any attitude, stretched unevenly.
Shape RandomShape(RandomGenerator& random, int kind) {
    const RigidPose pose{random.InsideUnitSphere(), RandomRotation(random)};
    SceneObject& object = SceneObject::Create("Shape", pose.position, pose.rotation);
    object.GetTransform().SetLocalScale({random.Real(0.5f, 2), random.Real(0.5f, 2), random.Real(0.5f, 2)});
    // The remainder lets a loop counter serve as the kind. Callers count on the order of the
    // cases: 0 to 3 are the convex solids, 2 and 3 those with faces, and 4 the loose triangles. A
    // new case would need their ranges changed too.
    switch (kind % 5) {
        // The two round cases use the drawn pose and size alone. The uneven scale reaches the
        // other three through the object's transform.
        case 0: return Plainly(ColliderGeometry::Round(pose, random.Real(0.1f, 1), 0));
        case 1: return Plainly(ColliderGeometry::Round(pose, random.Real(0.1f, 0.6f), random.Real(1.3f, 3)));
        case 2: return Plainly(ColliderGeometry::Box(object.GetTransform(), random.InsideUnitSphere() * 0.3f, Vec3(1)));
        case 3:
            return Plainly(
                ColliderGeometry::OfMesh(object.GetTransform(), std::make_shared<CookedMesh>(Pebble(random), true)));
        default:
            // Two blocks apart, with a gap that a probe fits through.
            return Plainly(ColliderGeometry::OfMesh(
                object.GetTransform(),
                std::make_shared<CookedMesh>(
                    BoxesMesh({{{-1, -0.5f, -0.5f}, {-0.2f, 0.5f, 0.5f}}, {{0.2f, -0.3f, -0.6f}, {0.9f, 0.4f, 0.1f}}}),
                    false)));
    }
}

/// Near the shape's middle.
Pill RandomProbe(RandomGenerator& random, const Shape& shape) {
    const Vec3 a = shape.geometry.pose.position + random.InsideUnitSphere() * 2.0f;
    // Some probes get no length and so are spheres, with both ends in one point.
    const float length = random.Int(0, 2) == 0 ? 0.0f : random.Real(0.1f, 1.5f);
    return {a, a + random.OnUnitSphere() * length, random.Real(0.02f, 0.5f)};
}

TEST_F(ColliderGeometryTest, ContainsAndClosestPointAgreeWithEveryTriangle) {
    RandomGenerator random(17);
    int inside = 0;
    for (int i = 0; i < 60; ++i) {
        const Shape shape = RandomShape(random, i);
        for (int j = 0; j < 20; ++j) {
            // Every other point comes from a smaller ball, so that enough of them fall inside.
            const Vec3 point = shape.geometry.pose.position + random.InsideUnitSphere() * (j % 2 == 0 ? 1.0f : 2.5f);
            const float plain = shape.PlainDistance(point);
            if (std::abs(plain) < PointOnSurface) continue;
            ASSERT_EQ(shape.geometry.Contains(point), plain < 0) << i << " " << j;
            const Vec3 closest = shape.geometry.ClosestPoint(point);
            if (plain < 0) {
                // A point inside is its own closest point, handed back unchanged, hence the exact
                // comparison.
                EXPECT_EQ(closest, point);
                ++inside;
                continue;
            }
            // It takes both checks: a point at the right distance could lie off the surface, and a
            // point on the surface could be too far away. One that passes both is a nearest point.
            EXPECT_NEAR(Distance(closest, point), plain, Rounding) << i << " " << j;
            EXPECT_NEAR(shape.PlainDistance(closest), 0, Rounding) << i << " " << j;
        }
    }
    EXPECT_GT(inside, 100);
}

TEST_F(ColliderGeometryTest, ARayStopsAtTheFirstFrontItEnters) {
    RandomGenerator random(19);
    int hits = 0;
    for (int i = 0; i < 60; ++i) {
        const Shape shape = RandomShape(random, i);
        for (int j = 0; j < 20; ++j) {
            const Vec3 origin = random.InsideUnitSphere() * 3.0f;
            // Aimed at a random spot near the shape's middle, so that many rays hit and some pass
            // by.
            const Ray ray(origin, Normalized(shape.geometry.pose.position + random.InsideUnitSphere() - origin));
            const float reach = random.Real(0.5f, 5);
            const float start = shape.PlainDistance(origin);
            if (std::abs(start) < Ambiguous) continue;

            std::optional<float> plain;
            Vec3 plainNormal;
            if (start < 0) {
                // From inside, it misses.
            } else if (shape.IsRound()) {
                const Plain::FirstTouch touch =
                    Plain::FirstZero([&](float travel) { return shape.PlainDistance(ray.PointAt(travel)); }, reach);
                // A ray that comes this close to just grazing may count as a hit or a miss.
                if (std::abs(touch.closest) < Ambiguous) continue;
                plain = touch.travel;
            } else {
                bool nearAnEdge = false;
                for (const Plain::Triangle& triangle : shape.surface) {
                    const std::optional<float> enters = Plain::EntersFront(ray.origin, ray.direction, triangle);
                    // Keeps the nearest front within reach. With one found at 1.2, another at 1.5
                    // is passed over and one at 0.9 takes its place.
                    if (!enters || *enters > reach || (plain && *plain <= *enters)) continue;
                    plain = enters;
                    plainNormal = Normalized(Cross(triangle.b - triangle.a, triangle.c - triangle.a));
                    const Vec3 at = ray.PointAt(*enters);
                    // Worked out anew for each nearer front, so in the end it speaks of the one
                    // that was kept. On an edge two faces meet, and either normal would be right.
                    nearAnEdge = std::min({Plain::PointToSegment(at, triangle.a, triangle.b),
                                           Plain::PointToSegment(at, triangle.b, triangle.c),
                                           Plain::PointToSegment(at, triangle.c, triangle.a)}) < Ambiguous;
                }
                if (nearAnEdge) continue;
            }

            const std::optional<SurfaceHit> hit = shape.geometry.Raycast(ray, reach);
            // From inside a solid `plain` has stayed empty, so here a hit would be the mistake.
            ASSERT_EQ(hit.has_value(), plain.has_value()) << i << " " << j;
            if (!hit) continue;
            ++hits;
            if (shape.IsRound()) {
                // A round shape is met by a sweep, which stops once in touch.
                EXPECT_LE(hit->distance, *plain + Rounding) << i << " " << j;
                EXPECT_GT(shape.PlainDistance(hit->point), -Rounding) << i << " " << j;
                EXPECT_LT(shape.PlainDistance(hit->point), Tolerances::SweepContact + Rounding) << i << " " << j;
            } else {
                EXPECT_NEAR(hit->distance, *plain, Rounding) << i << " " << j;
                EXPECT_THAT(hit->point, IsNear(ray.PointAt(*plain), Rounding));
                EXPECT_THAT(hit->normal, IsNear(plainNormal, 1e-4f));
            }
        }
    }
    EXPECT_GT(hits, 300);
}

TEST_F(ColliderGeometryTest, AProbeOverlapsAndIsPushedOutAsEveryTriangleSays) {
    RandomGenerator random(23);
    int overlapping = 0;
    int pushed = 0;
    for (int i = 0; i < 60; ++i) {
        const Shape shape = RandomShape(random, i);
        for (int j = 0; j < 15; ++j) {
            const Pill probe = RandomProbe(random, shape);
            const float gap = shape.ProbeGap(probe);
            if (std::abs(gap) < Ambiguous) continue;
            ASSERT_EQ(shape.geometry.Overlaps(probe), gap < 0) << i << " " << j;
            if (gap >= 0) continue;
            ++overlapping;

            // The way out is plain where the probe's axis stays outside a solid: as far as it sinks in.
            const float axisGap = shape.PlainDistance(probe.a, probe.b);
            const std::optional<Separation> out = shape.geometry.Penetration(probe);
            // Left out are loose triangles, which have no inside to leave, and probes whose axis
            // is inside the shape or within a hair of its surface, where the depth is not simply
            // the radius less the distance.
            if (!shape.IsSolid() || axisGap < Ambiguous ||
                (!shape.IsRound() && Plain::IsInside(probe.a, shape.surface)))
                continue;
            ASSERT_TRUE(out) << i << " " << j;
            // Negative, as they overlap: with the axis 0.2 from the surface and a radius of 0.3 it
            // is -0.1. The move below then goes 0.101 along the normal.
            EXPECT_NEAR(out->distance, axisGap - probe.radius, Rounding) << i << " " << j;
            // Moved that far along the normal, and a hair more, it is clear.
            const Pill moved = probe.Moved(out->normal * (Ambiguous - out->distance));
            EXPECT_GT(shape.PlainDistance(moved.a, moved.b) - probe.radius, 0) << i << " " << j;
            ++pushed;
        }
    }
    EXPECT_GT(overlapping, 150);
    EXPECT_GT(pushed, 60);
}

TEST_F(ColliderGeometryTest, ASphereDeepInsideASolidLeavesByTheNearestFace) {
    RandomGenerator random(29);
    int deep = 0;
    for (int i = 0; i < 80; ++i) {
        // Alternates between a box and a pebble, the solids with faces.
        const Shape shape = RandomShape(random, 2 + i % 2);
        const Vec3 center = shape.geometry.pose.position + random.InsideUnitSphere() * 0.5f;
        // Positive inside. The check below drops centres that are outside as well as those close
        // to a face.
        const float depth = -shape.PlainDistance(center);
        if (depth < Ambiguous) continue;
        const float radius = random.Real(0.01f, 0.5f);
        const std::optional<Separation> out = shape.geometry.Penetration(Pill::Sphere(center, radius));
        ASSERT_TRUE(out) << i;
        // To be clear, the sphere has to bring its centre to the face and then its radius beyond:
        // a depth of 0.2 and a radius of 0.1 give -0.3.
        EXPECT_NEAR(out->distance, -depth - radius, Rounding) << i;
        // Moved by the depth alone, the centre must land on the surface. This shows that the
        // normal points to the nearest face, which the length by itself would not.
        EXPECT_NEAR(shape.PlainDistance(center + out->normal * depth), 0, Rounding) << i;
        ++deep;
    }
    EXPECT_GT(deep, 40);
}

TEST_F(ColliderGeometryTest, ASweptProbeStopsWhereItFirstTouchesAFront) {
    RandomGenerator random(31);
    int hits = 0;
    for (int i = 0; i < 30; ++i) {
        const Shape shape = RandomShape(random, i);
        for (int j = 0; j < 5; ++j) {
            const Pill probe = RandomProbe(random, shape);
            // Leaves out probes that overlap the shape or all but touch it at the start.
            if (shape.ProbeGap(probe) < Ambiguous) continue;
            const Vec3 direction =
                Normalized(shape.geometry.pose.position + random.InsideUnitSphere() - probe.Center());
            const float reach = random.Real(0.5f, 4);
            // Turns a distance from the probe's axis into the gap of the whole probe after some
            // travel, which is what FirstZero follows to the first touch. An axis 0.5 away and a
            // radius of 0.2 leave a gap of 0.3.
            const auto gapAt = [&](const auto& distance) {
                return [&, distance](float travel) {
                    const Pill there = probe.Moved(direction * travel);
                    return distance(there.a, there.b) - probe.radius;
                };
            };

            Plain::FirstTouch plain;
            if (shape.IsRound()) {
                plain = Plain::FirstZero(gapAt([&](const Vec3& a, const Vec3& b) { return shape.PlainDistance(a, b); }),
                                         reach);
                if (std::abs(plain.closest) < Ambiguous) continue;
            } else {
                // Each front that the probe closes in on stops it, the first of them first.
                bool unclear = false;
                plain.closest = std::numeric_limits<float>::infinity();
                const Vec3 travel = direction * reach;
                // The area that the axis sweeps, a parallelogram cut into two triangles. A face
                // farther from both than the radius cannot be touched, which saves the search
                // along the way. For a sphere both shrink to a line.
                const Plain::Triangle swept[] = {{probe.a, probe.b, probe.b + travel},
                                                 {probe.a, probe.b + travel, probe.a + travel}};
                for (const Plain::Triangle& triangle : shape.surface) {
                    // The cosine between the travel and the way into the face: 1 when met head on,
                    // 0 when slid along, negative when the probe leaves it.
                    const float approach =
                        -Dot(direction, Normalized(Cross(triangle.b - triangle.a, triangle.c - triangle.a)));
                    // A face that the probe leaves does not stop it, nor one that its axis sweeps nowhere near.
                    if (approach < -0.01f ||
                        std::min(Plain::TriangleToTriangle(triangle, swept[0]),
                                 Plain::TriangleToTriangle(triangle, swept[1])) > probe.radius + Ambiguous)
                        continue;
                    const Plain::FirstTouch touch = Plain::FirstZero(
                        gapAt([&](const Vec3& a, const Vec3& b) { return Plain::SegmentToTriangle(a, b, triangle); }),
                        reach);
                    if (!touch.travel) {
                        // A face that it closes in on and misses by a hair might be touched after
                        // all, so the whole case is dropped.
                        unclear = unclear || (approach > 0 && touch.closest < Ambiguous);
                        continue;
                    }
                    if (approach < 0.01f) {
                        // Nor does one that it slides along, which may count as touched or not.
                        unclear = true;
                        continue;
                    }
                    // The shape stops the probe at the earliest touch among its faces.
                    if (!plain.travel || *touch.travel < *plain.travel) plain.travel = touch.travel;
                }
                if (unclear) continue;
            }

            const std::optional<SurfaceHit> hit = shape.geometry.Sweep(probe, direction, reach);
            ASSERT_EQ(hit.has_value(), plain.travel.has_value()) << i << " " << j;
            if (!hit) continue;
            ++hits;
            const Pill there = probe.Moved(direction * hit->distance);
            const float gapThere = shape.PlainDistance(there.a, there.b) - probe.radius;
            // Where it stops, the probe must not be sunk in, nor farther off than the sweep's
            // contact distance. With the bound on the distance below, it has not passed the first
            // touch to stop at a later one.
            EXPECT_GT(gapThere, -Rounding) << i << " " << j;
            EXPECT_LT(gapThere, Tolerances::SweepContact + Rounding) << i << " " << j;
            EXPECT_LE(hit->distance, *plain.travel + Rounding) << i << " " << j;
        }
    }
    EXPECT_GT(hits, 25);
}

/// Whether two shapes plainly overlap, or plainly do not; nothing when it is too close to tell.
std::optional<bool> PlainOverlap(const Shape& first, const Shape& second) {
    if (first.IsRound() && second.IsRound()) {
        const float gap = first.PlainDistance(second.axisFrom, second.axisTo) - second.radius;
        return std::abs(gap) < Ambiguous ? std::nullopt : std::optional(gap < 0);
    }
    // The round one is itself a pill, so it serves as a probe against the faceted one. This also
    // covers loose triangles, which ProbeGap treats as having no inside.
    if (first.IsRound() || second.IsRound()) {
        const Shape& round = first.IsRound() ? first : second;
        const Shape& faceted = first.IsRound() ? second : first;
        const float gap = faceted.ProbeGap({round.axisFrom, round.axisTo, round.radius});
        return std::abs(gap) < Ambiguous ? std::nullopt : std::optional(gap < 0);
    }
    // A corner deep inside the other, or surfaces well apart; crossing surfaces alone are left undecided.
    for (const auto& [corners, solid] : {std::pair(&first, &second), std::pair(&second, &first)}) {
        if (!solid->IsSolid()) continue;
        for (const Plain::Triangle& triangle : corners->surface) {
            for (const Vec3& corner : {triangle.a, triangle.b, triangle.c}) {
                if (solid->PlainDistance(corner) < -Ambiguous) return true;
            }
        }
    }
    const auto box = [](const Plain::Triangle& t) {
        // Grown on all sides, so that no pair nearer than the limit is lost when the boxes rule
        // out the costly comparison of triangles.
        return Bounds{glm::min(t.a, glm::min(t.b, t.c)) - Ambiguous, glm::max(t.a, glm::max(t.b, t.c)) + Ambiguous};
    };
    for (const Plain::Triangle& a : first.surface) {
        for (const Plain::Triangle& b : second.surface) {
            if (Intersect(box(a), box(b)) && Plain::TriangleToTriangle(a, b) < Ambiguous) return std::nullopt;
        }
    }
    // Here the surfaces are apart throughout, and a shape wholly inside a solid has already been
    // found by its corners.
    return false;
}

TEST_F(ColliderGeometryTest, TwoShapesOverlapAsTheirPlainFormsDo) {
    RandomGenerator random(37);
    int overlapping = 0;
    int apart = 0;
    for (int i = 0; i < 150; ++i) {
        const Shape first = RandomShape(random, i);
        // Loose triangles are only ever the first.
        const Shape second = RandomShape(random, random.Int(0, 3));
        const std::optional<bool> plain = PlainOverlap(first, second);
        if (!plain) continue;
        ASSERT_EQ(first.geometry.Overlaps(second.geometry), *plain) << i;
        (*plain ? overlapping : apart) += 1;
    }
    EXPECT_GT(overlapping, 40);
    EXPECT_GT(apart, 20);
}

/// The lowest point of a shape over a plane through `on` facing along the unit `normal`.
float LowestOver(const Shape& shape, const Vec3& on, const Vec3& normal) {
    if (shape.IsRound()) {
        // The lower end of the axis less the radius: ends at 0.5 and 0.9 over the plane with a
        // radius of 0.3 give 0.2. Below the plane it is negative.
        return std::min(Dot(shape.axisFrom - on, normal), Dot(shape.axisTo - on, normal)) - shape.radius;
    }
    float lowest = std::numeric_limits<float>::infinity();
    for (const Plain::Triangle& triangle : shape.surface) {
        // The lowest point of a flat triangle is always one of its corners.
        for (const Vec3& corner : {triangle.a, triangle.b, triangle.c})
            lowest = std::min(lowest, Dot(corner - on, normal));
    }
    return lowest;
}

TEST_F(ConvexBodyTest, ABodyOnAWideFacetTouchesItAsDeepAsItsLowestPoint) {
    constexpr float Margin = Tolerances::ContactReach;
    RandomGenerator random(41);
    int touching = 0;
    for (int i = 0; i < 300; ++i) {
        // Leaves out the loose triangles, as a ConvexBody stands for one convex solid.
        const Shape shape = RandomShape(random, i % 4);
        const ConvexBody body(shape.geometry, shape.geometry.pose);
        // A facet far wider than the body, whose plane lies from a little into the body to beyond the margin.
        const Vec3 normal = random.OnUnitSphere();
        // A normal close to the x axis would make the product with it almost vanish, so another
        // axis is used there. `across` and `other` then span the facet's plane.
        const Vec3 across = Normalized(Cross(normal, std::abs(normal.x) < 0.9f ? Axis::Right : Axis::Up));
        const Vec3 other = Cross(normal, across);
        const float lowest = random.Real(-Tolerances::SeamDepth * 0.9f, 2 * Margin);
        // Shifts the plane so that the body's lowest point is `lowest` over it. If that point is
        // at -0.6 along the normal from the shape's position and `lowest` is 0.02, the plane goes
        // to -0.62.
        const Vec3 on =
            shape.geometry.pose.position + normal * (LowestOver(shape, shape.geometry.pose.position, normal) - lowest);
        // Almost an equilateral triangle, whose edges stay about 15 m from its middle. The body is
        // far from them, so contacts come from the plane alone. The corners are ordered to make
        // the front face along `normal`.
        const Facet facet{on + across * 30.0f, on - across * 15.0f + other * 26.0f,
                          on - across * 15.0f - other * 26.0f};
        ASSERT_GT(Dot(facet.AreaNormal(), normal), 0);
        // This close to the margin, a contact may be reported or not.
        if (std::abs(lowest - Margin) < Rounding) continue;

        std::vector<Separation> contacts;
        body.Touch(facet, Margin, contacts);
        if (lowest > Margin) {
            EXPECT_TRUE(contacts.empty()) << i;
            continue;
        }
        ASSERT_FALSE(contacts.empty()) << i << " at " << lowest;
        ++touching;
        float deepest = std::numeric_limits<float>::infinity();
        for (const Separation& contact : contacts) {
            deepest = std::min(deepest, contact.distance);
            EXPECT_THAT(contact.normal, IsNear(normal, 1e-4f)) << i;
            // On the facet, with the body's own point at the contact's distance along the normal.
            EXPECT_NEAR(Dot(contact.point - on, normal), 0, Rounding) << i;
            EXPECT_NEAR(shape.PlainDistance(contact.point + contact.normal * contact.distance), 0, 2 * Rounding) << i;
            EXPECT_LT(contact.distance, Margin + Rounding);
        }
        // A body may touch at several points, some less deep, so just the deepest has to match.
        EXPECT_NEAR(deepest, lowest, Rounding) << i;
    }
    EXPECT_GT(touching, 100);
}

TEST_F(ConvexBodyTest, ContactsLieOnTheFacetAndOnlyWithinReach) {
    constexpr float Margin = Tolerances::ContactReach;
    RandomGenerator random(43);
    int touching = 0;
    for (int i = 0; i < 300; ++i) {
        const Shape shape = RandomShape(random, i % 4);
        const ConvexBody body(shape.geometry, shape.geometry.pose);
        // Unlike the wide facet above, this one is about as small as the body, so its edges and
        // corners take part, and it may cut through the body or lie inside it.
        const Vec3 center = shape.geometry.pose.position + random.InsideUnitSphere() * 1.5f;
        const Facet facet{center + random.InsideUnitSphere() * 1.5f, center + random.InsideUnitSphere() * 1.5f,
                          center + random.InsideUnitSphere() * 1.5f};
        const Plain::Triangle triangle{facet.a, facet.b, facet.c};
        float gap = 0;
        if (shape.IsRound()) {
            gap = Plain::SegmentToTriangle(shape.axisFrom, shape.axisTo, triangle) - shape.radius;
        } else if (!Plain::IsInside(facet.a, shape.surface)) {
            gap = std::numeric_limits<float>::infinity();
            for (const Plain::Triangle& face : shape.surface)
                gap = std::min(gap, Plain::TriangleToTriangle(face, triangle));
        }

        // Those along the facet's edges are measured slantwise, and reach twice as far.
        constexpr float EdgeReach = 2 * Margin;
        std::vector<Separation> contacts;
        body.Touch(facet, Margin, contacts);
        // Beyond reach there must be no contact. Nearer than that a lack of contacts is no
        // failure, and the count after the loop makes sure that enough facets did touch.
        if (gap > EdgeReach + Rounding) {
            EXPECT_TRUE(contacts.empty()) << i;
            continue;
        }
        touching += contacts.empty() ? 0 : 1;
        for (const Separation& contact : contacts) {
            EXPECT_LT(Plain::PointToTriangle(contact.point, triangle), Rounding) << i;
            EXPECT_NEAR(Length(contact.normal), 1, 1e-5f) << i;
            EXPECT_LT(contact.distance, EdgeReach + Rounding) << i;
            // Apart, nothing of it is nearer than the gap.
            if (gap > Rounding) {
                // A contact that claimed less than the true gap would have the body touch too
                // early. Where they overlap, the plain gap tells no depth, so there is nothing to
                // compare.
                EXPECT_GE(contact.distance, gap - Rounding) << i;
            }
        }
    }
    EXPECT_GT(touching, 60);
}

}  // namespace
}  // namespace Rubbleyard
