/*
 * Runs particle systems and a trail for known spans of time, then checks what they emitted, hit or
 * left behind. Effects advance as frames run, so a test sets up its effect first and measures
 * afterwards. Positions and lengths come from the draw list that a renderer submits, while counts
 * come from the component itself.
 */
#include "engine/physics/Collider.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

class ParticleTest : public WorldTest {
protected:
    static DrawList Drawn(const Renderer& renderer) {
        DrawList list;
        renderer.Submit(list);
        return list;
    }

    SceneObject& object = SceneObject::Create("Effect");
};

TEST_F(ParticleTest, EmitsItsBurstAndItsRateForItsDurationOnly) {
    auto& system = object.Add<ParticleSystem>(
        ParticleDesc{.delay = 0.1f, .duration = 0.5f, .burst = 3, .rate = 21, .lifetime = 9});
    RunFrames(2);
    EXPECT_EQ(system.ParticleCount(), 0u);
    RunSeconds(2);
    // 3 at once plus 21 * 0.5 = 10.5, of which 10 are whole. With a lifetime of 9 none has died
    // yet.
    EXPECT_EQ(system.ParticleCount(), 13u);
    EXPECT_FALSE(system.IsEmitting());
}

TEST_F(ParticleTest, PooledEffectStartsAfreshWhereItIsPlacedAfterBeingShown) {
    auto& system = object.Add<ParticleSystem>(ParticleDesc{.burst = 1, .look = ParticleLook::Cube});
    RunFrames();
    object.Hide();
    object.Show();
    // Moved after Show, so the new burst has to wait for the next frame to start in the right
    // place.
    object.GetTransform().SetPosition({4, 5, 6});
    RunFrames();
    ASSERT_EQ(system.ParticleCount(), 1u);
    EXPECT_THAT(Drawn(system).cubes[0].position, IsNear({4, 5, 6}));
}

TEST_F(ParticleTest, StoppedEffectEndsItselfOnlyWhenTheParticlesBelowItAreGoneToo) {
    const Ref<ParticleSystem> flame = object.Add<ParticleSystem>(
        ParticleDesc{.looping = true, .rate = 50, .whenFinished = WhenFinished::DestroyObject, .lifetime = 0.1f});
    object.AddChild("Smoke").Add<ParticleSystem>(ParticleDesc{.looping = true, .rate = 50, .lifetime = 1});
    RunSeconds(3);
    flame->Stop();
    // The flame's particles last 0.1 s and the smoke's 1 s, so after 0.8 s only smoke is left and
    // after 1.2 s nothing. Stop has to reach the child as well, since the smoke loops.
    RunSeconds(0.8f);
    EXPECT_TRUE(flame);
    RunSeconds(0.4f);
    EXPECT_FALSE(flame);
}

TEST_F(ParticleTest, ReportsTheHitsOnEachObjectTogetherAndPassesOtherLayers) {
    constexpr Layer Glass = 12;
    SceneObject& pane = SceneObject::Create("Pane", {0, 0, 2});
    pane.SetLayer(Glass);
    pane.Add<BoxCollider>();
    SceneObject& wall = SceneObject::Create("Wall", {0, 0, 5});
    wall.Add<BoxCollider>();
    // A loss of 1 ends a particle at its first hit, so nothing is alive at the end.
    const ParticleCollisionDesc collision{.layers = LayerMask::AllBut({Glass}), .lifetimeLoss = 1};
    auto& system =
        object.Add<ParticleSystem>(ParticleDesc{.burst = 3, .spread = 0, .speed = 90, .collision = collision});

    int reports = 0;
    system.onCollision.Add(system, [&](SceneObject& struck, std::span<const ParticleCollisionEvent> events) {
        ++reports;
        EXPECT_EQ(&struck, &wall);
        ASSERT_EQ(events.size(), 3u);
        // The near face of the wall: 5 - 0.5.
        EXPECT_THAT(events[0].point, IsNear({0, 0, 4.5f}, 0.01f));
    });
    RunSeconds(0.2f);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleTest, TrailLeavesAGapWhileItIsOffAndFadesAway) {
    auto& trail = object.Add<TrailRenderer>();
    trail.flat = true;
    for (int metre = 0; metre < 15; ++metre) {
        // Two stretches of five points, 0 to 4 and 10 to 14, are 4 long each, so 8 in all.
        // Bridging the gap would add 6.
        trail.emitting = metre < 5 || metre >= 10;
        object.GetTransform().SetPosition({0, 0, metre});
        RunFrames();
    }
    float length = 0;
    for (const auto& quad : Drawn(trail).quads) length += quad.corners[3].position.z - quad.corners[0].position.z;
    EXPECT_NEAR(length, 8, 0.01f);

    trail.emitting = false;
    RunSeconds(trail.lifetime + 0.1f);
    EXPECT_EQ(trail.PointCount(), 0u);
}

}  // namespace
}  // namespace Rubbleyard
