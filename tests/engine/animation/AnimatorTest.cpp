/*
 * Checks animation clips by themselves, and then the animator and aiming on a small tree of a root
 * with an arm and a leg. The animator tests put a controller on the root, let frames pass and read
 * the transforms back. Clips that hold a constant x make each expected blend plain arithmetic.
 */
#include "engine/animation/AimIK.h"
#include "engine/animation/Animator.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

constexpr Vec3 ArmRest{0, 1, 0};
constexpr ClipEvent Opened{"Opened"};
constexpr ClipEvent Closed{"Closed"};

/// Holds the arm and the leg `x` to the side.
SharedClip Still(std::string name, float x) {
    // Arm and leg get the same shift, so a difference between them shows that a layer's mask is at
    // work.
    const KeyPose pose{Shift("Arm", {x, 0, 0}), Shift("Leg", {x, 0, 0})};
    return MakeClip({.name = std::move(name), .loop = true, .length = 1, .keys = {{0, pose}}});
}

class AnimatorTest : public WorldTest {
protected:
    Animator& Animate(AnimatorController controller) {
        Animator& animator = root.Add<Animator>();
        animator.controller = MakeController(std::move(controller));
        return animator;
    }

    float ArmX() const { return arm.GetTransform().LocalPosition().x; }
    float LegX() const { return leg.GetTransform().LocalPosition().x; }

    // The root must be declared before the arm and the leg, since members are initialized in order
    // and both are its children.
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& arm = root.AddChild("Arm", ArmRest);
    SceneObject& leg = root.AddChild("Leg");
};

TEST(AnimationClipTest, TracksPassThroughTheirKeysWithoutOvershootAndLoopSmoothly) {
    // The two equal keys at 1 and 1.1 are where a smooth curve could swing above 10. The last key
    // is at 3, so the final second leads from 0 back to the 5 of the first key.
    const SharedClip clip =
        MakeClip({.loop = true,
                  .length = 4,
                  .keys = {{0, {Turn("A", 5)}}, {1, {Turn("A", 10)}}, {1.1f, {Turn("A", 10)}}, {3, {Turn("A", 0)}}}});
    const AnimationClip::Track& track = clip->Tracks().at(0);
    EXPECT_FLOAT_EQ(track.Sample(1).x, 10);
    for (float time = 0; time < 4; time += 0.01f) {
        EXPECT_THAT(track.Sample(time).x, testing::AllOf(testing::Ge(-1e-4f), testing::Le(10.0001f)));
    }
    // Both sides of the seam are 0.05 away from 5 after 0.01 seconds, so the curve crosses it at
    // an even slope of about 5 a second.
    EXPECT_NEAR(track.Sample(3.99f).x, 4.95f, 0.005f);
    EXPECT_NEAR(track.Sample(0.01f).x, 5.05f, 0.005f);
}

TEST(AnimationClipTest, ASampleFromAnyRememberedPlaceEqualsAFreshOne) {
    const SharedClip clip = MakeClip({.keys = {{0, {Turn("A", 5)}}, {1, {Turn("A", 10)}}, {3, {Turn("A", 0)}}}});
    const AnimationClip::Track& track = clip->Tracks().at(0);
    // Forwards, backwards, across several points, before the first, at one, past the last, and from a stale place.
    std::size_t segment = 0;
    for (const float time : {0.5f, 0.7f, 2.5f, 0.2f, -1.0f, 1.0f, 3.0f, 7.0f, 1.5f}) {
        // `segment` carries over from one sample to the next, so each time starts its search where
        // the previous one ended.
        EXPECT_EQ(track.Sample(time, segment), track.Sample(time)) << time;
    }
    // The clip has three keys, so this place lies far outside it and must still give the right
    // sample.
    segment = 99;
    EXPECT_EQ(track.Sample(2, segment), track.Sample(2));
}

TEST_F(AnimatorTest, AOneShotMovesFromTheRestPoseRestartsAndReturns) {
    // The turn has a key only at 1 and so holds from the start: after half a second the arm has
    // moved 1 of 2 but already faces fully right.
    Animator& animator = root.Add<Animator>(MakeOneShotController({MakeClip(
        {.name = "Shoot", .keys = {{0, {Shift("Arm", {})}}, {1, {Shift("Arm", {2, 0, 0}), Turn("Arm", 0, 90)}}}})}));
    animator.Play("Shoot");
    RunSeconds(0.5f);
    EXPECT_THAT(arm.GetTransform().LocalPosition(), IsNear(ArmRest + Axis::Right, 0.01f));
    EXPECT_THAT(arm.GetTransform().Forward(), IsNear(Axis::Right));

    // Playing the current state starts it over, so x drops from about 1 to nearly 0.
    animator.Play("Shoot");
    RunFrames();
    EXPECT_LT(ArmX(), 0.01f);

    animator.SetEnabled(false);
    // Two seconds would finish the one-second clip, but a disabled animator stands still and stays
    // in its state.
    RunSeconds(2);
    EXPECT_EQ(animator.CurrentState(), "Shoot");
    animator.SetEnabled(true);
    RunSeconds(1.5f);
    EXPECT_THAT(arm.GetTransform().LocalPosition(), IsNear(ArmRest));
    EXPECT_THROW(animator.Play("Missing"), std::logic_error);
}

TEST_F(AnimatorTest, BlendsByAParameterAndAnInterruptedFadeDoesNotJump) {
    const ClipBlend gait{"Speed", {{0, Still("Idle", 0)}, {2, Still("Walk", 1)}, {6, Still("Run", 3)}}};
    Animator& animator =
        Animate({.parameters = {{"Speed"}},
                 .layers = {{.states = {{.name = "Move", .blend = gait}, {.name = "Far", .clip = Still("Far", 13)}}}}});
    // Speeds outside the range take the end clips. A speed of 1 lies halfway between 0 and 2 and
    // gives 0.5; 4 lies halfway between 2 and 6 and gives 2.
    for (const auto& [speed, x] : {std::pair(-1.0f, 0.0f), {1, 0.5f}, {4, 2}, {9, 3}}) {
        animator.SetFloat("Speed", speed);
        RunFrames();
        EXPECT_NEAR(ArmX(), x, 1e-4f);
    }
    animator.CrossFade("Far", 1);
    RunSeconds(0.5f);
    // The speed is still 9, so "Move" gives 3, and halfway from there to 13 is 8.
    EXPECT_NEAR(ArmX(), 8, 0.01f);
    animator.CrossFade("Move", 1);
    RunFrames();
    // The fade back must start from the mixed pose at 8; starting from either clip would show 13
    // or 3.
    EXPECT_NEAR(ArmX(), 8, 0.2f);
    RunSeconds(1);
    EXPECT_NEAR(ArmX(), 3, 1e-4f);
}

TEST_F(AnimatorTest, ATriggerIsUsedUpAndALoopFinishesItsCycleWithEveryEvent) {
    const SharedClip swing = MakeClip({.loop = true, .length = 0.5f, .events = {{0.1f, Opened}, {0.4f, Closed}}});
    const Transition start{.to = "Swing", .when = {Condition::Triggered("Go")}};
    // `atEnd` holds the transition back until the cycle is complete, even if its condition is met
    // earlier.
    const Transition stop{.to = "Rest", .when = {Condition::IsFalse("Held")}, .atEnd = true};
    Animator& animator = Animate({.parameters = {{"Go"}, {"Held", 1}},
                                  .layers = {{.states = {{.name = "Rest", .transitions = {start}},
                                                         {.name = "Swing", .clip = swing, .transitions = {stop}}}}}});
    std::string heard;
    animator.On(Opened).Add(root, [&] { heard += '('; });
    animator.On(Closed).Add(root, [&] { heard += ')'; });

    animator.SetTrigger("Go");
    RunSeconds(0.7f);
    // At 0.7 seconds the second cycle is about 0.2 in: it has opened but not closed. Finishing it
    // adds the last bracket.
    animator.SetBool("Held", false);
    // The trigger was used up by the first start. If it were still set, "Rest" would lead to
    // another swing and a longer text.
    RunSeconds(3);
    EXPECT_EQ(heard, "()()");
    EXPECT_EQ(animator.CurrentState(), "Rest");
}

TEST_F(AnimatorTest, AnUpperLayerCoversItsMaskByWeightWithOverridesAndHooks) {
    struct LetGo : StateHook {
        void OnStateEnter(Animator& animator) const override { animator.SetLayerWeight(1, 0); }
    };
    const SharedClip hold = Still("Hold", 5);
    // At half weight the arm ends midway between 1 and 5, at 3, while the leg is outside the mask
    // and stays at 1.
    const AnimatorLayer upper{
        .states = {{.name = "Hold", .clip = hold}, {.name = "Done", .clip = hold, .hook = std::make_shared<LetGo>()}},
        .mask = {"Arm"},
        .weight = 0.5f};
    Animator& animator = Animate({.layers = {{.states = {{.name = "Idle", .clip = Still("Idle", 1)}}}, upper}});
    RunFrames();
    EXPECT_NEAR(ArmX(), 3, 1e-4f);
    EXPECT_NEAR(LegX(), 1, 1e-4f);

    // The override puts 9 in place of 5, so the arm moves to the middle of 1 and 9.
    animator.ApplyOverrides({{hold, Still("Other", 9)}});
    RunFrames();
    EXPECT_NEAR(ArmX(), 5, 1e-4f);

    // "Done" uses the same clip as "Hold", so only the hook, which sets the layer's weight to 0,
    // can bring the arm back to 1.
    animator.Play("Done", 1);
    RunFrames();
    EXPECT_NEAR(ArmX(), 1, 1e-4f);
}

TEST_F(AnimatorTest, AimPointsAtItsTargetAndLetsGoWhenDisabled) {
    // The clip keeps the arm's turn at 0, which is the pose the muzzle must return to once the aim
    // is disabled.
    Animate({.layers = {{.states = {{.name = "Idle", .clip = MakeClip({.keys = {{0, {Turn("Arm", 0)}}}})}}}}});
    // The muzzle sits beside and ahead of the arm's pivot, so turning the arm also moves the point
    // from which the aim is measured.
    Transform& muzzle = arm.AddChild("Muzzle", {0.3f, 0, 0.5f}).GetTransform();
    const Vec3 point{-3, 4, 5};
    AimIK& aim = root.Add<AimIK>();
    aim.chain = {{arm.GetTransform()}};
    aim.aimer = muzzle;
    aim.target = SceneObject::Create("Target", point).GetTransform();
    RunSeconds(0.3f);
    EXPECT_LT(AngleBetween(muzzle.Forward(), point - muzzle.Position()), 0.2f);

    aim.SetEnabled(false);
    RunSeconds(0.3f);
    EXPECT_THAT(muzzle.Forward(), IsNear(Axis::Forward));
}

}  // namespace
}  // namespace Rubbleyard
