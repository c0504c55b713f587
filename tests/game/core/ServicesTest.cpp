/*
 * Runs the small shared services in a live world: pooled impact effects, floating messages, sound
 * throttling and a trigger relay. The pool tests share a fixture with one pool for each material
 * level up to brick, so higher levels have none. Most checks depend on elapsed time, so the waits
 * between calls are part of what is tested.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "game/core/EffectPoolManager.h"
#include "game/core/SceneObjectParticleEmiter.h"
#include "game/core/SoundManager.h"
#include "game/core/ToastMessageLogger.h"
#include "game/core/TriggerDetector.h"
#include "support/WorldTest.h"

namespace Rubbleyard {

namespace {

class EffectPoolTest : public WorldTest {
protected:
    EffectPoolTest() {
        const Template<> effect("effect", [](SceneObject& root) { root.Add<SceneObjectParticleEmiter>(); });
        // The lambda refers to the local `effect`, so the pools have to be instantiated before
        // this constructor ends.
        const Template<EffectPoolManager::Pool> pool("pool", [&](SceneObject& root) -> EffectPoolManager::Pool& {
            auto& factory = root.Add<EffectPoolManager::Pool>();
            factory.original = effect;
            factory._count = 2;
            factory._content = root;
            return factory;
        });
        for (int level = 0; level <= Brick; ++level) effects.gunImpacts.emplace_back(pool.Instantiate());
    }

    static constexpr int Brick = static_cast<int>(MaterialLevel::brick);
    EffectPoolManager& effects = SceneObject::Create("effects").Add<EffectPoolManager>();
};

TEST_F(EffectPoolTest, GrowsWhenEmptyAndTakesEffectsBackInRealTime) {
    auto& bricks = *effects.gunImpacts[Brick];
    // Hits on `none` use the brick pool. It is set up for two copies, so the third hit makes it
    // grow.
    for (int hit = 0; hit < 3; ++hit) effects.CreatImpactVfx(MaterialLevel::none, {1, 2, 3}, Axis::Right);
    EXPECT_EQ(bricks.CountInstances(), 3);
    const SceneObject& first = *bricks.Object().Children()[0];
    EXPECT_THAT(first.GetTransform().Position(), IsNear({1, 2, 3}));
    EXPECT_THAT(first.GetTransform().Forward(), IsNear(Axis::Right));

    // With game time stopped, the effects can end only by real time.
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_FALSE(first.IsActive());
    // The copy that came back is handed out again, so the pool still has three children and not
    // four.
    EXPECT_EQ(&bricks.Get<SceneObjectParticleEmiter>()->Object(), &first);
    EXPECT_EQ(bricks.Object().Children().size(), 3);
}

TEST_F(EffectPoolTest, ShowsNothingForAZeroNormalOrALevelWithoutAPool) {
    // The first call has a pool but no direction to face; the second has a direction but no pool.
    effects.CreatImpactVfx(MaterialLevel::tree, {}, {});
    effects.CreatImpactVfx(MaterialLevel::metal, {}, Axis::Up);
    EXPECT_THAT(FindComponents<SceneObjectParticleEmiter>(), testing::IsEmpty());
}

TEST_F(EffectPoolTest, AnEffectMayOutliveItsPool) {
    effects.CreatImpactVfx(MaterialLevel::plant, {}, Axis::Up);
    // The pool goes while its effect is still showing. When the effect's time is up it has nowhere
    // to return to, and must not stay behind under the pool's object.
    effects.gunImpacts[0]->Dispose();
    RunSeconds(2.1f);
    EXPECT_THAT(effects.gunImpacts[0]->Object().Children(), testing::IsEmpty());
}

TEST_F(EffectPoolTest, CopiesCountedAsFreeAreReusedFirstAndHiddenOnRequest) {
    EffectPoolManager::Pool& pool = *effects.gunImpacts[0];
    const auto* kept = pool.Get<SceneObjectParticleEmiter>();
    const auto* spare = pool.Get<SceneObjectParticleEmiter>();
    // This only counts the copies as free. They stay visible until they are hidden on request,
    // which lets a caller take the same ones again without a flicker.
    pool.PutInstancesToPool();
    EXPECT_TRUE(spare->Object().IsActive());
    EXPECT_EQ(pool.Get<SceneObjectParticleEmiter>(), kept);
    pool.HideUnusedInstances();
    // Inactive objects are not found, so only the copy taken again after the return is left.
    EXPECT_THAT(FindComponents<SceneObjectParticleEmiter>(), testing::ElementsAre(kept));
}

using CoreServicesTest = WorldTest;

TEST_F(CoreServicesTest, FloatingTextsRiseAndGoOneByOne) {
    auto& logger = SceneObject::Create("logger").Add<ToastMessageLogger>();
    logger.newmessageObject = {"text", [](SceneObject& root) -> UiText& { return root.Add<UiText>(); }};
    logger.LogMessage("first");
    RunSeconds(1);
    logger.LogMessage("second");
    // The first text is now 2.1 seconds old and the second 1.1, so the time a text lives must lie
    // between the two.
    RunSeconds(1.1f);
    ASSERT_EQ(logger.Object().Children().size(), 1);
    const UiText& left = logger.Object().Children()[0]->Require<UiText>();
    EXPECT_EQ(left.text, "second");
    EXPECT_GT(left.GetTransform().LocalPosition().y, -300);
}

TEST_F(CoreServicesTest, AnEffectTooSoonAfterTheLastIsDropped) {
    auto& sounds = SceneObject::Create("sounds").Add<SoundManager>();
    for (Ref<AudioSource>& source : sounds.sounds) source = sounds.Object().Add<AudioSource>();
    sounds.reloadSound = {"Sounds/Reload.wav"};
    // A dropped effect does not put the next one off.
    const std::pair<float, int> steps[]{{0.1f, 0}, {0.1f, 1}, {0, 1}, {0.1f, 1}, {0.1f, 2}};
    // The calls come at about 0.1, 0.2, 0.2, 0.3 and 0.4 seconds; those at 0.2 and 0.4 play. Had
    // the dropped call at 0.3 restarted the wait, the last one would be dropped as well.
    for (const auto& [wait, played] : steps) {
        RunSeconds(wait);
        sounds.Reload();
        EXPECT_EQ(Use<AudioMixer>().TimesPlayed(sounds.reloadSound), played);
    }
}

TEST_F(CoreServicesTest, ATriggerRelayHearsOnlyStrangersOnItsLayers) {
    SceneObject& root = SceneObject::Create("mine");
    const auto addBody = [](SceneObject& object, Layer layer) {
        object.SetLayer(layer);
        object.Add<SphereCollider>();
        object.Add<RigidBody>(RigidBodyDesc{.kinematic = true});
    };
    // The three bodies start inside the trigger. This one is on the right layer but belongs to the
    // detector's own tree, so it must not be heard.
    addBody(root.AddChild("own"), 3);
    addBody(SceneObject::Create("other layer"), 4);
    addBody(SceneObject::Create("stranger"), 3);
    root.Add<BoxCollider>().SetTrigger(true);
    auto& detector = root.Add<TriggerDetector>();
    detector.triggerMaskDetect = {3};
    std::vector<std::string> heard;
    detector.OnTriggerEnterEvnt.Add(root, [&](Collider& other) { heard.push_back(other.Object().Name()); });
    detector.OnTriggerExitEvnt.Add(root, [&](Collider& other) { heard.push_back("no " + other.Object().Name()); });
    RunFrames(2);
    // The detector's own child moves along with it, while the stranger stays at the origin and
    // leaves the trigger.
    root.GetTransform().SetPosition({9, 0, 0});
    RunFrames(2);
    EXPECT_THAT(heard, testing::ElementsAre("stranger", "no stranger"));
}

}  // namespace

}  // namespace Rubbleyard
