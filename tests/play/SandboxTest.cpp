/*
 * Plays the sandbox as a user would: the first-run guide, moving and looking, spawning, dragging,
 * pickups, item menus and the layout of the controls. Input goes through taps, drags and the
 * stick, and results are read from the camera, the player's feet and the scene's objects. Most
 * tests hold scene objects as Ref, because whether an object still exists is often the very thing
 * checked.
 */
#include <set>

#include "content/catalogue/Catalogue.h"
#include "content/ui/Theme.h"
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/characters/HumanAiController.h"
#include "game/characters/RagdollDrag.h"
#include "game/sandbox/RewardPickupItem.h"
#include "game/weapons/GunController.h"
#include "play/PlayTest.h"
#include "support/play/Controls.h"

namespace Rubbleyard {

namespace {

using Sandbox = PlayTest;

Vec3 ViewAngles() {
    return MainCamera().GetTransform().Rotation().EulerAngles();
}

// Two opposite corners are enough as long as the frame is not rotated on the screen.
Bounds AreaOf(const UiFrame& frame) {
    const Vec2 corners[] = {frame.ToScreen(-frame.size / 2.0f), frame.ToScreen(frame.size / 2.0f)};
    return {Vec3(corners[0], 0), Vec3(corners[1], 0)};
}

// Strict comparisons, so areas that merely share an edge do not overlap.
bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Every control is large enough, whole on the screen, and clear of the others and of the banner's place.
void ExpectTidyControls() {
    const Vec2 screen = Use<Display>().WindowSize();
    const Vec2 banner = Theme::BannerSize * Canvas::ScaleFactor();
    // Starts with the banner's place, so each control is compared with it just as with the other
    // controls.
    std::vector<std::pair<std::string, Bounds>> taken{
        {"the banner",
         {{(screen.x - banner.x) / 2, screen.y - banner.y, 0}, {(screen.x + banner.x) / 2, screen.y, 0}}}};
    for (const SceneObject* control : ReachableControls()) {
        SCOPED_TRACE(PathOf(*control));
        const Bounds area = AreaOf(FrameOf(*control));
        // The smaller side counts: on a screen 720 high a control needs at least 64.8 both ways.
        EXPECT_GE(std::min(area.Size().x, area.Size().y), 0.09f * screen.y);
        EXPECT_TRUE(Canvas::ScreenFrame().Contains(area.min) && Canvas::ScreenFrame().Contains(area.max));
        for (const auto& [name, other] : taken) EXPECT_FALSE(Overlap(area, other)) << "overlaps " << name;
        // Added only after its own checks, or the control would be found overlapping itself. Each
        // pair is thus compared once.
        taken.emplace_back(PathOf(*control), area);
    }
}

TEST_F(Sandbox, FollowsTheFirstRunGuide) {
    Start({.scene = Scenes::Home});
    WaitFor("Town");
    Tap("Town");
    WaitFor("GuideTarget");
    EXPECT_FALSE(CanTap("Joystick")) << "only the hole takes a finger";
    for (int step = 0; step < 4; ++step) {
        Wait(0.2f);
        if (step % 2 == 0) Screenshot(fmt::format("sandbox-guide-{}", step));
        const std::size_t roots = RootObjects().size();
        Tap("GuideTarget");
        // The comparison adds 0 for the first three steps and 1 for the last.
        EXPECT_EQ(RootObjects().size(), roots + (step == 3)) << "only the last step places the prop";
    }
    EXPECT_TRUE(IsVisible("DragTutorial"));
    EXPECT_TRUE(CanTap("Joystick"));
    Wait(1);
    Screenshot("sandbox-drag-tutorial");
    WaitUntil([] { return !IsVisible("DragTutorial"); });

    Restart();
    WaitFor("Town");
    Tap("Town");
    WaitFor("Spawn");
    // The guide was finished before the restart, so it must not come back.
    EXPECT_FALSE(IsVisible("GuideTarget"));
}

TEST_F(Sandbox, WalksJumpsFliesAndLooks) {
    StartPlaying();
    const Vec3 start = Feet();
    Screenshot("sandbox-start");

    // A drag on the left half is no look, and a light push of the stick is a full one.
    Drag(Spot::OnScreen(0.3f, 0.8f), Spot::OnScreen(0.7f, 0.8f));
    EXPECT_THAT(ViewAngles(), IsNear({}));
    PushStick({0, -0.3f});
    Wait(0.6f);
    // Three metres back in 0.6 seconds is 5 a second, from a stick pushed only 0.3 of the way.
    EXPECT_NEAR(Feet().z, start.z - 3, 0.3f);

    Drag(Spot::OnScreen(0.6f, 0.7f), Spot::OnScreen(0.6f, 0.7f).Shifted(360, 120));
    // Twelve units of drag make a degree: 360 across gives 30, and 120 up gives -10, which reads
    // as 350.
    EXPECT_THAT(ViewAngles(), IsNear({350, 30, 0}, 0.1f));
    EXPECT_LT(Feet().x, start.x - 0.2f) << "it went on walking, and turned with the view";
    ReleaseStick();
    Wait(0.3f);

    const float ground = Feet().y;
    Tap("Jump");
    Wait(0.35f);
    // Measured near the top of the jump; 0.6 seconds later the player must be back down.
    EXPECT_NEAR(Feet().y, ground + 1.2f, 0.1f);
    Wait(0.6f);
    EXPECT_NEAR(Feet().y, ground, 0.05f);

    Tap("Fly");
    EXPECT_TRUE(ShowsText("Flying"));
    Hold("Up", 1.5f);
    const float cruising = Feet().y;
    EXPECT_GT(cruising, ground + 11);
    LookAt({0, 0, 15});
    // Turning the view towards a point far below must not change the height while flying.
    EXPECT_FLOAT_EQ(Feet().y, cruising);
    Screenshot("sandbox-flying");
    Hold("Down", 0.5f);
    EXPECT_LT(Feet().y, cruising - 3);
    Tap("Fly");
    WaitUntil([&] { return Feet().y < ground + 0.1f; }, 3);
}

TEST_F(Sandbox, SpawnsFromEveryCategoryAndKeepsTen) {
    StartPlaying();
    std::vector<Ref<SceneObject>> spawned;
    std::set<Categories> seen;
    for (const SpawnObject& item : Catalogue()) {
        // insert reports whether the category was new, so only the first item of each is spawned.
        if (!seen.insert(item.categories).second) continue;
        // Each in a direction of its own, so that no tap lands on an earlier one.
        const Vec3 ground = Feet() + Quat::Euler(0, 50 * static_cast<float>(spawned.size()), 0) * Axis::Forward * 4.0f;
        spawned.emplace_back(Spawn(std::string(item.spawnObject.Name()), ground));
    }
    EXPECT_EQ(seen.size(), CategoryCount);

    // Looks up, away from the items already standing around the player, before placing the rest.
    LookAt(Ahead(5) + Axis::Up * 6.0f);
    Choose("Crate");
    // Continues from the number already spawned until eleven have been placed. The first item must
    // survive up to the tenth and make way for the eleventh.
    for (std::size_t count = spawned.size(); count < 11; ++count) {
        EXPECT_TRUE(spawned[0]);
        Wait(0.6f);
        // Cycles through five places across the screen, from 0.3 to 0.7 of its width.
        Tap(Spot::OnScreen(0.3f + 0.1f * static_cast<float>(count % 5), 0.5f));
    }
    EXPECT_FALSE(spawned[0]);
    EXPECT_TRUE(spawned[1]);

    // This tap brings a message instead of an item: spawned[1] is now the oldest, and one more
    // item would have pushed it out.
    Tap(Spot::OnScreen(0.6f, 0.5f));
    EXPECT_THAT(Use<Host>().Toasts(), testing::ElementsAre("Came down!"));
    EXPECT_TRUE(spawned[1]);
}

TEST_F(Sandbox, DragsAPropByThePointItWasGrabbedAt) {
    StartPlaying();
    const Ref crate = Spawn("Crate");
    Wait(1);
    LookAt(CenterOf(*crate));
    const Vec3 angles = ViewAngles();
    const Vec3 resting = CenterOf(*crate);
    Choose("Crate");

    const Spot high = Spot::OnScreen(0.7f, 0.85f);
    FingerDown(resting);
    Wait(0.2f);
    // Choosing an item opened the panel, and taking hold of a prop must put it away.
    EXPECT_FALSE(IsVisible("SpawnPanel"));
    FingerSlide(high, 0.5f);
    Wait(1);
    EXPECT_GT(CenterOf(*crate).y, resting.y + 0.3f);
    // The tolerance is wide because the finger holds the grabbed point, which need not be the
    // crate's middle.
    EXPECT_LT(Distance(Spot(CenterOf(*crate)).position, high.position), 200);
    EXPECT_THAT(ViewAngles(), IsNear(angles)) << "the view stands still during a drag";
    Screenshot("sandbox-drag");

    FingerUp();
    Wait(1.5f);
    EXPECT_NEAR(CenterOf(*crate).y, resting.y, 0.2f);
}

TEST_F(Sandbox, TakesPickupsByTapAndByWalkingIn) {
    StartPlaying();
    const std::vector<RewardPickupItem*> stands = FindComponents<RewardPickupItem>();
    const Ref free = stands.at(0);
    const Ref rewarded = stands.at(1);
    Wait(1);

    LookAt(rewarded->GetTransform().Position() + Axis::Up);
    // The first stand gives its weapon for a tap and stays, while the second is used up when its
    // reward is paid.
    Tap(free->GetTransform().Position() + Axis::Up);
    EXPECT_EQ(HeldWeapon()->Object().Name(), free->PickupItem.Name());
    EXPECT_TRUE(free);

    // Copied before the walk, since the stand no longer exists when the name is compared.
    const std::string prize(rewarded->PickupItem.Name());
    const Vec3 place = rewarded->GetTransform().Position();
    // Stops short of the stand's reach, so the picture still shows it unclaimed.
    WalkTo(place, 3.5f);
    Screenshot("sandbox-pickup");
    WalkTo(place);
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(HeldWeapon()->Object().Name(), prize);
    EXPECT_THAT(Use<Host>().Toasts(), testing::ElementsAre("Reward success"));
}

TEST_F(Sandbox, ACharacterWhoWalksIntoAStandArmsThePlayer) {
    StartPlaying();
    const std::vector<RewardPickupItem*> stands = FindComponents<RewardPickupItem>();
    const Ref rewarded = stands.at(1);
    const std::string prize(rewarded->PickupItem.Name());
    const Vec3 place = rewarded->GetTransform().Position();
    WalkTo(place, 3.2f);
    const std::string before(HeldWeapon()->Object().Name());
    ASSERT_NE(before, prize);

    // The character goes for the hammer, straight through the stand. Both are spawned within reach, and a tap on
    // either misses the stand.
    const Vec3 toStand = Horizontal(place - Feet());
    // Turns the direction to the stand by a right angle: (0, 0, 3) becomes (2, 0, 0). Hammer and
    // character then lie on opposite sides, with the stand midway between them.
    const Vec3 across = Normalized(Vec3(toStand.z, 0, -toStand.x)) * 2.0f;
    Tap("Fight");
    Spawn("Hammer", place + across);
    const Ref character = Spawn("Builder", place - across).Require<HumanAiController>();
    const auto inside = [&] { return Distance(Horizontal(character->GetTransform().Position()), Horizontal(place)); };
    WaitUntil([&] { return !rewarded || inside() < 1.5f; }, 4);
    // The first wait also ends if the stand is gone, so this shows that it was not claimed before
    // the character came within 1.5.
    ASSERT_TRUE(rewarded);
    EXPECT_EQ(HeldWeapon()->Object().Name(), before);
    Screenshot("sandbox-stand-approached");
    WaitUntil([&] { return !rewarded; }, 1);
    Screenshot("sandbox-stand-walked-into");
    EXPECT_EQ(HeldWeapon()->Object().Name(), prize);
    EXPECT_THAT(Use<Host>().Toasts(), testing::ElementsAre("Reward success"));
    // Rules out that the player set off the stand in person.
    EXPECT_GT(Distance(Feet(), place), 2.5f) << "the player stayed away";
    EXPECT_EQ(FindComponents<RewardPickupItem>().size(), stands.size() - 1);
}

TEST_F(Sandbox, ATapSelectsEverySmallItemLyingOnTheGround) {
    StartPlaying();
    for (const std::string item : {"Pistol", "Grenade", "C4", "Light saber", "Chainsaw", "Hammer"}) {
        SCOPED_TRACE(item);
        const Ref weapon = Spawn(item, Ahead(2));
        // Gives the item time to come to rest, so that the tap aims at where it lies.
        Wait(1.5f);
        Select(*weapon);
        ASSERT_TRUE(IsVisible("ActionMenu"));
        EXPECT_EQ(TextOf("ActionMenu/Title"), item);
        Screenshot(fmt::format("sandbox-select-{}", item));
        Tap("CloseMenu");
        // The next item is spawned at the same spot, so this one has to be gone first.
        weapon->Destroy();
        Wait(0.2f);
    }
}

TEST_F(Sandbox, UsesAGunFromItsMenuUntilAnAttackClosesThat) {
    StartPlaying();
    const Ref rifle = Spawn("Rifle");
    Wait(1);
    Select(*rifle);
    EXPECT_EQ(TextOf("ActionMenu/Title"), "Rifle");
    Screenshot("sandbox-action-menu");
    Tap("Use");
    const auto& gun = rifle->Require<GunController>();
    // Using the gun from the menu fires exactly one round and leaves the menu open.
    EXPECT_EQ(gun.currentArmor, gun.maxArmor - 1);
    EXPECT_TRUE(IsVisible("ActionMenu"));
    Tap("LeftAttack");
    EXPECT_FALSE(IsVisible("ActionMenu"));
}

TEST_F(Sandbox, TheHudIsTidyFromFourByThreeToUltrawide) {
    // The shapes are 4:3, 16:9 and 21:9, and the height varies too, so sizes that depend on it are
    // tried as well.
    for (const Int2& size : {Int2(1024, 768), Int2(1280, 720), Int2(2520, 1080)}) {
        SCOPED_TRACE(size.x);
        StartPlaying({.scene = Scenes::ProvingGround, .windowSize = size});
        const Ref rifle = Spawn("Rifle");
        Wait(1);
        Select(*rifle);
        for (const std::string item : {"Crate", "Pistol"}) {
            Choose(item);
            ExpectTidyControls();
        }
        Screenshot(fmt::format("sandbox-hud-{}", size.x));
        // Checked once more in flight, when the controls for rising and sinking are in use.
        Tap("Fly");
        ExpectTidyControls();
        // Ends the world so that the next round can start with a window of another size.
        Quit();
    }
}

}  // namespace

}  // namespace Rubbleyard
