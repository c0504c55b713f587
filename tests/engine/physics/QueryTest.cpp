/*
 * Checks the physics queries against distances worked out by hand, against one another and against
 * brute force. All tests but the last place colliders and query them with no frame run in between,
 * so a query has to take in moves, layer changes and switched-off colliders by itself. The two
 * random tests use fixed seeds, set a shared or indexed search beside a plain one, and then demand
 * a minimum count of hits so that they cannot pass on empty results. The last test runs frames and
 * queries from within the fixed update.
 */
#include "PhysicsTest.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace Rubbleyard {
namespace {

using QueryTest = PhysicsTest;
using testing::ElementsAre;
using testing::Field;

// Matches a hit on this very collider, compared by address, at a distance within 0.002 of the one
// given. The collider must outlive the matcher.
auto Hits(const Collider& collider, float distance) {
    return testing::AllOf(Field(&RayHit::collider, &collider),
                          Field(&RayHit::distance, testing::FloatNear(distance, 2e-3f)));
}

// A cast for the nearest hit skips a collider that holds its start, while the casts for all hits
// list it first, at distance 0. Each kind is half a unit deep along z from its centre, so the far
// one, at z = 5 with scale 2, begins at 5 - 1 = 4, and a sphere of radius 0.1 meets it at 3.9.
TEST_F(QueryTest, CastsThatStartInsideEveryKindOfCollider) {
    const std::function<Collider&(SceneObject&)> kinds[] = {
        [](SceneObject& object) -> Collider& { return object.Add<BoxCollider>(); },
        [](SceneObject& object) -> Collider& { return object.Add<SphereCollider>(); },
        [](SceneObject& object) -> Collider& { return object.Add<CapsuleCollider>(); },
        [](SceneObject& object) -> Collider& {
            return object.Add<MeshCollider>(BoxesMesh({{Vec3(-0.5f), Vec3(0.5f)}}), true);
        }};
    for (const auto& add : kinds) {
        Collider& far = add(SceneObject::Create("Far", {0, 0, 5}));
        Collider& around = add(SceneObject::Create("Around"));
        far.GetTransform().SetLocalScale(Vec3(2));
        const Ray ray({}, Axis::Forward);

        EXPECT_THAT(Physics::Raycast(ray), testing::Optional(Hits(far, 4)));
        EXPECT_THAT(Physics::Raycast(ray).value_or(RayHit()).normal, IsNear(Axis::Back, 1e-2f));
        EXPECT_THAT(Physics::RaycastAll(ray), ElementsAre(Hits(around, 0), Hits(far, 4)));
        EXPECT_THAT(Physics::SphereCastAll(ray, 0.1f), ElementsAre(Hits(around, 0), Hits(far, 3.9f)));
        EXPECT_THAT(Physics::OverlapSphere({}, 4.1f), ElementsAre(&around, &far));
        EXPECT_THAT(Physics::OverlapSphere({}, 0.1f), ElementsAre(&around));
        // From outside, the closest point lies on the surface; from inside, it is the point asked
        // about.
        EXPECT_THAT(far.ClosestPoint({}), IsNear({0, 0, 4}));
        EXPECT_THAT(around.ClosestPoint({0.1f, 0, 0}), IsNear({0.1f, 0, 0}));
        // Both colliders are taken out of the queries before the next kind is tried, one by hiding
        // its object and one by disabling the component. If either way failed, the next round
        // would list extra hits.
        far.Object().Hide();
        around.SetEnabled(false);
    }
}

// After the scale of 0.1 and the quarter turn, which takes z to x, the two boxes fill x from 2 to
// 3 and from 6 to 7, one unit to each side. The ray crosses both, yet the list holds the mesh
// once, at its nearest face.
TEST_F(QueryTest, AConcaveMeshIsHitOnceFromTheFrontAndIsHollow) {
    MeshCollider& walls = AddMesh({{{-10, -10, 20}, {10, 10, 30}}, {{-10, -10, 60}, {10, 10, 70}}});
    walls.GetTransform().SetLocalScale(Vec3(0.1f));
    walls.GetTransform().SetRotation(Quat::Euler(0, 90, 0));

    EXPECT_THAT(Physics::RaycastAll({{}, Axis::Right}), ElementsAre(Hits(walls, 2)));
    // The line starts within the first box and leaves through the back of its face at x = 3, which
    // does not count. The first front face is at 6, and 6 - 2.5 = 3.5.
    EXPECT_THAT(Physics::Linecast({2.5f, 0, 0}, {9, 0, 0}), testing::Optional(Hits(walls, 3.5f)));
    EXPECT_THAT(Physics::SphereCastAll({{2, 0, 0}, Axis::Left}, 0.1f), ElementsAre(Hits(walls, 0)));
    // The sphere spans x from 3.1 to 5.9, wholly in the gap. A hull over both boxes would overlap
    // it.
    EXPECT_THAT(Physics::OverlapSphere({4.5f, 0, 0}, 1.4f), testing::IsEmpty());
    // From x = 4.8 the near wall at 3 is 1.8 away and the far one at 6 only 1.2, so the point
    // falls on the far wall, with y brought down to its edge at 1.
    EXPECT_THAT(walls.ClosestPoint({4.8f, 3, 0}), IsNear({6, 1, 0}));
}

TEST_F(QueryTest, QueriesSeeMovesLayersAndTriggersAtOnce) {
    BoxCollider& block = AddBlock({9, 0, 3});
    const Ray ray({}, Axis::Forward);
    EXPECT_FALSE(Physics::Raycast(ray));

    block.GetTransform().SetPosition({0, 0, 3});
    block.SetTrigger(true);
    EXPECT_TRUE(Physics::Raycast(ray));
    // The block's front face is at 3 - 0.5 = 2.5, just out of reach of 2.4.
    EXPECT_FALSE(Physics::Raycast(ray, 2.4f));
    EXPECT_FALSE(Physics::Raycast(ray, 10, LayerMask::All(), Triggers::Ignore));
    // A ray without a direction meets nothing.
    EXPECT_FALSE(Physics::Raycast({{}, {}}));

    block.Object().SetLayer(Layers::Unqueried);
    EXPECT_FALSE(Physics::Raycast(ray));
    SceneObject& carrier = SceneObject::Create("Carrier");
    carrier.Add<RigidBody>();
    block.Object().SetParent(&carrier);
    // The default mask leaves this layer out, so the mask is given in full. The object reported is
    // the one with the body, not the child that has the collider.
    EXPECT_EQ(&Physics::Raycast(ray, 10, LayerMask::All()).value().HitObject(), &carrier);
}

TEST_F(QueryTest, AMeshOnABodyIsItsHullWhileTheBodyIsDynamicAndWhereverItMoves) {
    // A ray through the gap between the two boxes meets only their hull.
    MeshCollider& pair = AddMesh({{{-3, -1, -1}, {-1, 1, 1}}, {{1, -1, -1}, {3, 1, 1}}});
    RigidBody& body = pair.Object().Add<RigidBody>(RigidBodyDesc{.kinematic = true});
    pair.GetTransform().SetPosition({0, 0, 5});
    const Ray ray({}, Axis::Forward);
    EXPECT_FALSE(Physics::Raycast(ray));

    // The switch to dynamic has to change the shape at once: the ray along x = 0 now meets the
    // hull over the gap, at 5 - 1 = 4. Going back to kinematic further down opens the gap again,
    // and only a ray through a box, at x = -2, scores.
    body.SetKinematic(false);
    EXPECT_THAT(Physics::Raycast(ray), testing::Optional(Hits(pair, 4)));
    pair.GetTransform().SetPosition({0, 0, 7});
    EXPECT_THAT(pair.WorldBounds().min, IsNear({-3, -1, 6}));
    EXPECT_THAT(Physics::Raycast(ray), testing::Optional(Hits(pair, 6)));

    body.SetKinematic(true);
    pair.GetTransform().SetPosition({0, 0, 9});
    EXPECT_FALSE(Physics::Raycast(ray));
    EXPECT_THAT(Physics::Raycast({{-2, 0, 0}, Axis::Forward}), testing::Optional(Hits(pair, 8)));
}

// Asks for many lines in one call and for each line alone, and wants the same answers. The scene
// has a case for every filter: a trigger, a block on a layer of its own, and solid colliders of
// several shapes.
TEST_F(QueryTest, SharedLinecastsMeetWhatEachLinecastMeetsAlone) {
    constexpr Layer Glass = 9;
    AddGround();
    AddMesh({{{-3, 0, 4}, {3, 4, 5}}, {{-3, 0, 8}, {3, 4, 9}}});
    AddBlock({1, 0.5f, 1});
    // Two blocks in one place: the older is met.
    const BoxCollider& older = AddBlock({-1, 0.5f, 2});
    AddBlock({-1, 0.5f, 2});
    AddBlock({0, 1, -2}).SetTrigger(true);
    AddBlock({2, 1, -2}).Object().SetLayer(Glass);
    SceneObject::Create("Ball", {-2, 1, -1}).Add<SphereCollider>();

    RandomGenerator random{7};
    std::vector<LineSegment> segments;
    for (int i = 0; i < 200; ++i) {
        const Vec3 from{random.Real(-4, 4), random.Real(-0.5f, 3), random.Real(-4, 10)};
        segments.push_back({from, from + random.OnUnitSphere() * random.Real(0, 4)});
    }
    // One of no length, one through both meshes and the two blocks in one place, and one far from the rest.
    segments.push_back({{0, 1, 0}, {0, 1, 0}});
    segments.push_back({{-1, 0.5f, 0}, {-1, 0.5f, 10}});
    segments.push_back({{500, 1, 0}, {500, -1, 0}});

    int met = 0;
    // Then with so many colliders about that each line is searched for on its own.
    for (int round = 0; round < 2; ++round) {
        for (const LayerMask mask : {Physics::QueriedLayers, LayerMask::AllBut({Glass}), LayerMask{Glass}}) {
            for (const Triggers triggers : {Triggers::Include, Triggers::Ignore}) {
                const std::vector<std::optional<RayHit>> shared = Physics::Linecasts(segments, mask, triggers);
                ASSERT_EQ(shared.size(), segments.size());
                for (std::size_t i = 0; i < segments.size(); ++i) {
                    const auto alone = Physics::Linecast(segments[i].from, segments[i].to, mask, triggers);
                    ASSERT_EQ(shared[i].has_value(), alone.has_value()) << i;
                    if (!alone) continue;
                    ++met;
                    EXPECT_EQ(shared[i]->collider, alone->collider) << i;
                    // Points, normals and distances are compared exactly, not nearly: sharing a
                    // search may save work but must not alter a single bit of the result.
                    EXPECT_EQ(shared[i]->point, alone->point) << i;
                    EXPECT_EQ(shared[i]->normal, alone->normal) << i;
                    EXPECT_EQ(shared[i]->distance, alone->distance) << i;
                }
            }
        }
        for (int i = 0; i < 100; ++i)
            AddBlock({random.Real(-4, 4), random.Real(0, 3), random.Real(-4, 10)}, Vec3(0.2f));
    }
    // There are 2 * 3 * 2 * 203 = 2436 comparisons, and most could agree on meeting nothing, so a
    // fair number of real hits is required as well.
    EXPECT_GT(met, 300);
    // Index 201 is the second of the three lines added after the 200 random ones. It runs along z
    // from 0, and both blocks centred at z = 2 begin at 1.5, so the tie goes to the one added
    // first.
    EXPECT_THAT(Physics::Linecasts(segments)[201], testing::Optional(Hits(older, 1.5f)));
    EXPECT_THAT(Physics::Linecasts({}), testing::IsEmpty());
}

/// Whether any of a dense spread of points along the segment lies in the box.
bool PlainlyCrosses(const Vec3& from, const Vec3& to, const Bounds& box) {
    // With both ends included, a segment of length 10 has a point every 0.005. True is therefore
    // proof of a crossing, but false is not, since a corner cut more finely than that can fall
    // between two points.
    constexpr int Samples = 2000;
    for (int i = 0; i <= Samples; ++i) {
        // Without the cast the division would be between integers and give 0 for every point but
        // the last.
        if (box.Contains(Lerp(from, to, static_cast<float>(i) / Samples))) return true;
    }
    return false;
}

TEST_F(QueryTest, TheIndexFindsEveryColliderWhoseBoundsABoxOrALineReaches) {
    RandomGenerator random{19};
    std::vector<Collider*> colliders;
    for (int i = 0; i < 150; ++i) {
        SceneObject& object = SceneObject::Create("Piece", random.InsideUnitSphere() * 6.0f,
                                                  Quat::Euler(random.Real(0, 360), random.Real(0, 360), 0));
        const Vec3 size(random.Real(0.05f, 2), random.Real(0.05f, 2), random.Real(0.05f, 2));
        // The two branches have unrelated pointer types, so one is cast to the base for the other
        // to convert to. Every third piece is a sphere as wide as size.x.
        colliders.push_back(i % 3 == 0 ? static_cast<Collider*>(&object.Add<SphereCollider>(size.x / 2))
                                       : &object.Add<BoxCollider>(size));
    }
    ColliderIndex& index = Use<PhysicsSystem>().index;
    int inBoxes = 0;
    int onLines = 0;
    for (int i = 0; i < 200; ++i) {
        const Vec3 center = random.InsideUnitSphere() * 6.0f;
        const Vec3 half(random.Real(0.01f, 2), random.Real(0.01f, 2), random.Real(0.01f, 2));
        const Bounds box{center - half, center + half};
        const Vec3 to = center + random.OnUnitSphere() * random.Real(0.1f, 10);
        // Both searches are held to the colliders' bounds, not their shapes. The box search must
        // be exact both ways; the line search must list each collider it crosses once, and may add
        // near misses. The results are checked before the colliders move, as the bounds are read
        // afresh.
        const ColliderIndex::Found within = index.Within(box, LayerMask::All());
        const ColliderIndex::Found along = index.Along(center, to, LayerMask::All());
        const Bounds lineBox{glm::min(center, to), glm::max(center, to)};
        for (Collider* collider : colliders) {
            const Bounds bounds = collider->WorldBounds();
            const bool found = std::ranges::count(within, &collider->Proxy()) != 0;
            ASSERT_EQ(found, Intersect(bounds, box)) << i;
            inBoxes += found ? 1 : 0;
            // The test of the two boxes comes first because it spares the 2001 samples for pairs
            // that are plainly apart.
            if (Intersect(bounds, lineBox) && PlainlyCrosses(center, to, bounds)) {
                ASSERT_EQ(std::ranges::count(along, &collider->Proxy()), 1) << i;
                ++onLines;
            }
        }
        // Whatever a line finds, its bounds come within a hair of the line.
        for (ColliderProxy* proxy : along) {
            // The margin of 0.01 is twice the widest spacing of the samples, so a line that only
            // grazes the bounds still has a sample in the wider box.
            const Bounds wider{proxy->WorldBounds().min - 1e-2f, proxy->WorldBounds().max + 1e-2f};
            EXPECT_TRUE(PlainlyCrosses(center, to, wider)) << i;
        }
        // The colliders move on, a little or a lot, between searches.
        for (Collider* collider : colliders) {
            Transform& moved = collider->GetTransform();
            moved.SetPosition(i % 10 == 0 ? random.InsideUnitSphere() * 6.0f
                                          : moved.Position() + random.InsideUnitSphere() * 0.1f);
        }
    }
    EXPECT_GT(inBoxes, 500);
    EXPECT_GT(onLines, 250);
}

/// Each fixed update, looks for a body along a ray and with a sphere cast, and notes how far from its pose they find
/// it.
class BodyFinder final : public Component {
public:
    // Has to be set before the first frame runs, as the fixed update uses it unchecked.
    Ref<RigidBody> body;
    float worstMiss = 0;
    int updates = 0;

    void OnFixedUpdate() override {
        // The body's box is a metre wide, and it moves along x towards both casts.
        const Vec3 front = body->Position() + Vec3(0.5f, 0, 0);
        const Ray ray({10, 0, 0}, Axis::Left);
        const std::optional<RayHit> hit = Physics::Raycast(ray);
        const std::vector<RayHit> swept = Physics::SphereCastAll(ray, 0.1f);
        // A miss is noted as the origin. In this test the body's front gets no further than x =
        // -1.1, so a miss shows up as an error of over a metre.
        const Vec3 sweptFront = swept.empty() ? Vec3() : swept[0].point;
        for (const Vec3& found :
             {hit ? hit->point : Vec3(), sweptFront, body->GetTransform().Position() + Vec3(0.5f, 0, 0)}) {
            worstMiss = std::max(worstMiss, Distance(found, front));
        }
        ++updates;
    }
};

TEST_F(QueryTest, AFixedUpdateSeesBodiesWhereTheLastStepLeftThem) {
    constexpr float Speed = 3;
    // One step a frame, two, and one or two by turns, which leaves the transform between two steps.
    for (const float frame : {1.0f, 2.0f, 1.5f}) {
        RigidBody& body = AddBlock({-4, 0, 0}).Object().Add<RigidBody>(RigidBodyDesc{.useGravity = false});
        body.SetVelocity({Speed, 0, 0});
        BodyFinder& finder = SceneObject::Create("Finder").Add<BodyFinder>();
        finder.body = body;
        // At 3 units a second and 0.02 seconds a step, 20 single steps take the body from -4 to
        // -2.8, past the -3 asked for below.
        for (int i = 0; i < 20; ++i) world.RunFrame(frame * Time::PhysicsStep);
        EXPECT_GT(body.Position().x, -3);
        EXPECT_GE(finder.updates, 20) << frame;
        EXPECT_LT(finder.worstMiss, 1e-3f) << frame;
        body.Object().Destroy();
        finder.Object().Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace Rubbleyard
