#include "content/hud/Hud.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "game/ads/AdManager.h"
#include "game/ads/Constant.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/EventData.h"
#include "game/core/GameManager.h"
#include "game/core/Layers.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/FpsControllerInterface.h"
#include "game/player/HealthManager.h"
#include "game/player/MainCanvas.h"
#include "game/sandbox/ActivityPanels.h"
#include "game/sandbox/RewardPickupItem.h"
#include "game/shell/MainNavigationController.h"
#include "game/weapons/GunController.h"
#include "play/PlayTest.h"
#include "support/play/Controls.h"

namespace Rubbleyard {

namespace {

/// Keeps each rewarded request for the test to answer.
struct HeldRequests : AdMediation {
    void ShowReward(RewardCallback success) override { requests.push_back(std::move(success)); }
    // In the order of asking. Answered callbacks stay in the list, so its size is the number of
    // requests made so far.
    std::vector<RewardCallback> requests;
};

// Counts takeovers instead of performing one, so a test can tell none from one and one from two.
struct Vehicle : InteractionObject {
    void TakeControl() override { ++takeOvers; }
    int takeOvers = 0;
};

/// The corners of the player's rules, reached by calling into a running map.
class PlayerRules : public PlayTest {
protected:
    PlayerRules() {
        StartPlaying({.scene = Scenes::ProvingGround});
        WaitUntil(HeldWeapon);
    }

    static CameraFreelookController& Rig() { return *CameraFreelookController::Instance(); }
    // Dereferences the held weapon unchecked, so call it only while the player holds a gun.
    static GunController& Gun() { return HeldWeapon()->Require<GunController>(); }

    // Must run before the request under test, since it replaces the mediation that AdManager uses
    // from then on.
    static HeldRequests& HoldRewards() {
        auto& held = SceneObject::Create("ads").Add<HeldRequests>();
        AdManager::Instance()->AdController = held;
        return held;
    }

    void LeaveFirstPersonAndReturn() {
        GameManager::Instance()->CarControllerActive();
        // A template that builds nothing serves as the panel, so no real car is needed to leave
        // first person.
        MainCanvas::Instance()->ChangeShowController(Template<>("NoPanel", [](SceneObject&) {}));
        Wait(3);
        GameManager::Instance()->ActiveFps();
    }
};

TEST_F(PlayerRules, OfOverlappingCameraSwitchesOnlyTheLastCameraRemains) {
    // No time passes between the taps beyond what Tap itself takes, so the later switches begin
    // while earlier ones are still under way.
    for (int tap = 0; tap < 3; ++tap) Tap("Fly");
    Wait(0.6f);
    // Matches a list of exactly one, so a leftover camera fails the test even if it no longer
    // draws.
    EXPECT_THAT(FindComponents<VirtualCamera>(), testing::ElementsAre(Rig().fpsCamera.Get()));
    EXPECT_EQ(GameManager::Instance()->currentCamera, Rig().fpsCamera);
    EXPECT_FALSE(GameManager::Instance()->targetCamera);
}

TEST_F(PlayerRules, TheViewStopsWhenTheSteeringFingerIsCancelled) {
    constexpr FingerId Finger = 77;
    const Vec2 start = Spot::OnScreen(0.7f, 0.8f).position;
    Use<Input>().FingerDown(Finger, start);
    // Frames run between the events so that the press, the move and the cancellation are each
    // handled on their own.
    RunFrames();
    Use<Input>().FingerMove(Finger, start + Vec2(60, 0));
    RunFrames();
    Use<Input>().FingerCancel(Finger);
    RunFrames(20);
    // This finger gets the cancelled one's id, but starts where none may steer.
    Drag(Spot::OnScreen(0.3f, 0.8f), Spot::OnScreen(0.4f, 0.8f));
    // The 60 moved before the cancellation is worth 5 degrees, at twelve to the degree. More would
    // mean that the later drag was still steering.
    EXPECT_NEAR(MainCamera().GetTransform().Rotation().EulerAngles().y, 5, 0.01f);
}

TEST_F(PlayerRules, ThePlayerDiesOnlyAtZeroHealth) {
    HealthManager& health = *Rig().HealthManager;
    // The two hits add up to the full 1000: after 600 the player has 400 left and lives, and the
    // next 400 brings exactly zero.
    health.TakeDamage(600);
    EXPECT_TRUE(health.isAlive());
    EXPECT_TRUE(HeldWeapon());
    // Scoped in on purpose, so that the field of view at the end shows that death also undoes the
    // zoom.
    Tap("Scope");
    health.TakeDamage(400);
    EXPECT_FALSE(health.isAlive());
    EXPECT_FALSE(HeldWeapon());
    Wait(0.3f);
    EXPECT_EQ(MainCamera().fieldOfView, 60);
}

TEST_F(PlayerRules, ComingBackToFirstPersonShowsTheTruthAndFinishesTheReload) {
    Rig().HealthManager->TakeDamage(700);
    Tap("Scope");
    // Calls once more than the magazine holds, so the last call finds the gun empty.
    for (int shot = Gun().maxArmor + 1; shot > 0; --shot) Gun().Active();
    LeaveFirstPersonAndReturn();

    // 700 of 1000 lost leaves 0.3. The damage came before the panel was left, so the returning one
    // must show the current health and not a full bar.
    EXPECT_FLOAT_EQ(Rig().controllerInterface->healthFilled->Fill(), 0.3f);
    EXPECT_EQ(TextOf("Ammunition/Count"), "0");
    // The count was still 0 on return, so the reload is given its whole duration from here.
    Wait(GunController::ReloadTime + 0.1f);
    EXPECT_EQ(TextOf("Ammunition/Count"), std::to_string(Gun().maxArmor));
    EXPECT_EQ(MainCamera().fieldOfView, 60);
}

TEST_F(PlayerRules, AWeaponHeldBeforeItStartsIsNotSolid) {
    const SceneObject& copy = FindComponent<RewardPickupItem>()->PickupItem.Instantiate();
    // Called straight after instantiation, with no frame in between, so the weapon's later start
    // must not be what turns its collider off.
    copy.Require<WeaponController>().Holding();
    EXPECT_FALSE(copy.Require<Collider>().IsEnabled());
}

TEST_F(PlayerRules, TheInteractButtonChecksItsSelectionBeforeAndAfterTheAdvertisement) {
    HeldRequests& ads = HoldRewards();
    SceneObject& object = SceneObject::Create("vehicle", Ahead(2) + Axis::Up * 1.5f);
    object.Add<BoxCollider>();
    auto& vehicle = object.Add<Vehicle>();
    vehicle.interact = Interaction::Car;

    WaitFor("Interact", 2.1f);
    Tap("Interact");
    // The vehicle dies while the advertisement is running, so even a granted reward must not hand
    // over control.
    vehicle.isAlive = false;
    ads.requests.at(0)(true);
    EXPECT_FALSE(IsVisible("Interact"));
    EXPECT_EQ(vehicle.takeOvers, 0);

    vehicle.isAlive = true;
    WaitFor("Interact", 2.1f);
    // This time the selection vanishes before the tap. The count stays at the one request from
    // above, so no advertisement is shown for nothing.
    object.Destroy();
    Tap("Interact");
    EXPECT_FALSE(IsVisible("Interact"));
    EXPECT_EQ(ads.requests.size(), 1);
}

TEST_F(PlayerRules, TheInteractButtonLeavesWithTheCharacterThatItOffered) {
    HeldRequests& ads = HoldRewards();
    // Spawns a character, marks it as costing a reward, and returns once looking at it has brought
    // up the button.
    const auto offered = [this](const Vec3& ground) -> RagdollDrag& {
        auto& character = Spawn("Builder", ground).Require<RagdollDrag>();
        character.Require<InteractionObject>().reward = true;
        Wait(2);
        LookAt(character.GetTransform().Position() + Axis::Up * 1.2f);
        WaitFor("Interact", 2.1f);
        return character;
    };

    // The character dies after the button appeared and before the tap, so the tap must hide the
    // button without asking for an advertisement.
    offered(Ahead(3, -1)).CharatcerDeath();
    Tap("Interact");
    EXPECT_FALSE(IsVisible("Interact"));
    EXPECT_THAT(ads.requests, testing::IsEmpty());

    // Placed to the other side, away from the body of the first.
    const RagdollDrag& alive = offered(Ahead(2, 2));
    Tap("Interact");
    ads.requests.at(0)(true);
    EXPECT_TRUE(alive.isControlling);
    EXPECT_FALSE(IsVisible("Interact"));
}

TEST_F(PlayerRules, APlayerWhoFallsOffTheMapIsFetchedBack) {
    // Far beyond the map's ground, so the player falls until the rescue brings them back near the
    // origin.
    Rig().GetTransform().SetPosition({500, 0, 0});
    Wait(3.5f);
    EXPECT_LT(Length(Feet()), 100);
    EXPECT_NEAR(Feet().y, 0, 0.5f);
}

TEST_F(PlayerRules, APickupAsksOnceForACrowdAndPaysOnce) {
    HeldRequests& ads = HoldRewards();
    const Ref stand = FindComponents<RewardPickupItem>().at(1);
    for (int visitor = 0; visitor < 3; ++visitor) {
        SceneObject& body = SceneObject::Create("visitor", stand->GetTransform().Position());
        body.SetTag(Tags::Character);
        body.Add<SphereCollider>();
        // Kinematic bodies stay where they are put, so all three remain inside the stand together.
        body.Add<RigidBody>(RigidBodyDesc{.kinematic = true});
    }
    RunFrames(3);
    ASSERT_EQ(ads.requests.size(), 1);

    // Asks again by hand while the first answer is pending. If that added a request, the loop
    // below would answer it too and the weapon count would rise by two.
    stand->CheckPickup();
    const std::size_t weapons = FindComponents<WeaponController>().size();
    for (const RewardCallback& answer : ads.requests) answer(true);
    EXPECT_EQ(FindComponents<WeaponController>().size(), weapons + 1);
}

TEST_F(PlayerRules, APickupAsksOnceForEachWalkInWhoseLimbsStepOutAndBackIn) {
    HeldRequests& ads = HoldRewards();
    const Ref stand = FindComponents<RewardPickupItem>().at(1);
    const Vec3 inside = stand->GetTransform().Position() + Axis::Up;
    const Vec3 outside = inside + Axis::Right * 3.0f;
    std::vector<Ref<SceneObject>> limbs;
    for (int limb = 0; limb < 2; ++limb) {
        SceneObject& body = SceneObject::Create("limb", outside);
        body.SetTag(Tags::Character);
        body.Add<SphereCollider>(0.2f);
        body.Add<RigidBody>(RigidBodyDesc{.kinematic = true});
        limbs.emplace_back(body);
    }
    // Runs frames after each move, so that physics notices the entry or exit before the next limb
    // moves.
    const auto step = [&](const Ref<SceneObject>& limb, const Vec3& to) {
        limb->GetTransform().SetPosition(to);
        RunFrames(2);
    };

    // The limbs enter one after the other, leave, and one returns. All of that counts as one visit
    // while its request is unanswered.
    step(limbs[0], inside);
    step(limbs[1], inside);
    step(limbs[0], outside);
    step(limbs[1], outside);
    step(limbs[1], inside);
    EXPECT_EQ(ads.requests.size(), 1) << "the first answer is still awaited";

    ads.requests.at(0)(false);
    // The other limb is already outside, so this empties the stand and makes the next step a new
    // walk-in.
    step(limbs[1], outside);
    step(limbs[0], inside);
    ASSERT_EQ(ads.requests.size(), 2) << "a refusal leaves the stand, and a new walk-in asks again";

    // The second request's callback is never called; the closing event alone must make the stand
    // ready to ask again.
    EventBus::DispatchEvent(Constant::REWARD_CLOSED);
    step(limbs[0], outside);
    step(limbs[0], inside);
    ASSERT_EQ(ads.requests.size(), 3) << "an advertisement closed unanswered leaves the stand too";
    ads.requests.at(2)(true);
    RunFrames();
    EXPECT_FALSE(stand);
}

TEST_F(PlayerRules, APickupWhoseAnswerComesAfterTheControlChangedArmsWhomThePlayerControlsThen) {
    HeldRequests& ads = HoldRewards();
    const std::vector<RewardPickupItem*> stands = FindComponents<RewardPickupItem>();
    // Names are copied now because a stand is destroyed once its prize is paid, and its pointer
    // must not be followed after that.
    const std::array<std::string, 2> prizes{std::string(stands.at(1)->PickupItem.Name()),
                                            std::string(stands.at(2)->PickupItem.Name())};
    const Ref possessed = SpawnCharacter("Builder");
    const auto possessedWeapon = [&] {
        const WeaponController* weapon = possessed->m_tpsweaponeController->currentWeapone.Get();
        return weapon ? weapon->Object().Name() : "nothing";
    };
    const auto walkIn = [&](std::size_t stand) {
        SceneObject& body = SceneObject::Create("walker", stands.at(stand)->GetTransform().Position() + Axis::Up);
        body.SetTag(Tags::Character);
        body.Add<SphereCollider>();
        body.Add<RigidBody>(RigidBodyDesc{.kinematic = true});
        RunFrames(3);
    };

    // Asked for while possessing, answered in first person.
    Possess(*possessed);
    walkIn(1);
    // Possession ends between the request and the answer, so the prize belongs in the player's own
    // hand.
    Tap("Exit");
    Wait(1);
    ASSERT_EQ(ads.requests.size(), 1);
    ads.requests[0](true);
    EXPECT_EQ(HeldWeapon()->Object().Name(), prizes[0]);
    EXPECT_NE(possessedWeapon(), prizes[0]);

    // Asked for in first person, answered while possessing.
    walkIn(2);
    Possess(*possessed);
    ASSERT_EQ(ads.requests.size(), 2);
    ads.requests[1](true);
    RunFrames();
    // The reverse order: the prize goes to the possessed character, and the player's first prize
    // stays in hand.
    EXPECT_EQ(possessedWeapon(), prizes[1]);
    EXPECT_EQ(HeldWeapon()->Object().Name(), prizes[0]);
    EXPECT_EQ(FindComponents<RewardPickupItem>().size(), stands.size() - 2);
    EXPECT_THAT(Use<Host>().Toasts(), testing::ElementsAre("Reward success", "Reward success"));
}

TEST_F(PlayerRules, TheActivityFormsOfThePanelsWorkAsTheDirectOnesDo) {
    MainNavigationController::Instance()->ShowActivities(std::string(Hud::SpawnActivity));
    WaitFor("Guns");
    Tap("Guns");
    Tap("Items/Rifle");
    EXPECT_TRUE(SpawnObjectManager::Instance()->currentSelectedObject);
    Tap("CloseSpawnPanel");
    EXPECT_FALSE(SpawnObjectManager::Instance()->currentSelectedObject);
    WaitUntil([] { return !IsVisible("Guns"); }, 1);

    auto& vehicle = SceneObject::Create("vehicle").Add<Vehicle>();
    vehicle.interact = Interaction::Car;
    MainNavigationController::Instance()->ShowActivities(std::string(Hud::MenuActivity));
    WaitFor("CloseMenu");
    // The vehicle has no collider and cannot be picked by looking, so the selection and the
    // panel's data are set directly.
    InteractionManager::Instance()->currrentIteractionObject = vehicle;
    FindComponent<InteractiveMenuPanel>()->UpdateData(vehicle);
    Tap("Unlock");
    // Unlocking clears the reward flag, after which Control takes over directly.
    EXPECT_FALSE(vehicle.reward);
    Tap("Control");
    EXPECT_EQ(vehicle.takeOvers, 1);
}

}  // namespace

}  // namespace Rubbleyard
