/*
 * Builds a player's actions from the finger calls of Driver: game objects are read to decide where
 * to touch, and the touches do the rest. LookAt is the base, since a world point has to be in view
 * before it can be tapped; WalkTo, Spawn, Select and Possess all start with it. Frames run inside
 * nearly every step, so positions are measured again after a turn and objects kept across frames
 * are held as Ref.
 */
#include "support/play/PlayerDriver.h"

#include <stdexcept>

#include "content/catalogue/Catalogue.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/Layers.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/FreeLookWeaponController.h"
#include "game/player/HealthManager.h"
#include "game/sandbox/RewardPickupItem.h"
#include "game/sandbox/SpawnObjectBehavior.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/sandbox/SpawnPanel.h"
#include "support/play/Controls.h"

namespace Rubbleyard {

namespace {

// In degrees, for both axes together. At 3 m this is a miss of about 8 mm.
constexpr float AimTolerance = 0.15f;
/// What the fastest of the game's cameras needs, so that none overshoots.
constexpr float PixelsPerDegree = 6;
/// Long enough not to be a tap.
constexpr int SwipeFrames = 12;
// Bounds both the swipes of LookAt and those along the item row in Choose, so that neither loops
// for ever.
constexpr int MostSwipes = 24;
constexpr float SettleTime = 0.8f;

/// How far the view has to turn to the right and up, in degrees.
Vec2 TurnTowards(const Vec3& point) {
    const Transform& eye = MainCamera().GetTransform();
    const Vec3 wanted = Quat::LookAlong(point - eye.Position()).EulerAngles();
    const Vec3 current = eye.Rotation().EulerAngles();
    // The arguments for the pitch are swapped because a smaller x angle looks higher: going from
    // 10 to 4 degrees is a turn of 6 up.
    return {DeltaDegrees(current.y, wanted.y), DeltaDegrees(wanted.x, current.x)};
}

/// A place on the right half where a finger meets no control and grabs nothing.
Vec2 FreeLookSpot() {
    // Tries 16 places row by row and takes the first free one, so the order of the numbers is the
    // order of preference.
    for (const float y : {0.56f, 0.8f, 0.68f, 0.4f}) {
        for (const float x : {0.66f, 0.8f, 0.95f, 0.53f}) {
            const Vec2 spot = Spot::OnScreen(x, y).position;
            const auto hit = Physics::Raycast(MainCamera().ScreenRay(spot), 11, {Layers::Default, Layers::Limb});
            // Plain scenery under the finger does no harm. A limb, or anything below a
            // SpawnObjectBehavior, would be dragged instead of the view.
            const bool grabs = hit && (hit->collider->Object().GetLayer() == Layers::Limb ||
                                       hit->HitObject().GetInParents<SpawnObjectBehavior>());
            if (!grabs && Use<UiSystem>().Raycast(spot).empty()) return spot;
        }
    }
    throw std::runtime_error("there is no free place to swipe");
}

}  // namespace

void PlayerDriver::StartPlaying(RunDesc desc) {
    Start(std::move(desc));
    WaitFor("Spawn");
    WaitUntil([] { return CameraFreelookController::Instance()->HealthManager->isAlive(); });
}

Vec3 PlayerDriver::Feet() {
    return CameraFreelookController::Instance()->GetTransform().Position();
}

Vec3 PlayerDriver::Ahead(float distance, float right) {
    // Keeps the yaw alone, so a view that looks down at the ground still gives a point level with
    // the feet and at the full distance.
    const Quat heading = Quat::Euler(0, MainCamera().GetTransform().Rotation().EulerAngles().y, 0);
    return Feet() + heading * Vec3(right, 0, distance);
}

Vec3 PlayerDriver::CenterOf(const SceneObject& object) {
    std::vector<Vec3> corners;
    for (const Collider* collider : object.GetAllInTree<Collider>()) {
        if (!collider->IsRunning() || collider->IsTrigger()) continue;
        const Bounds bounds = collider->WorldBounds();
        corners.insert(corners.end(), {bounds.min, bounds.max});
    }
    // The centre of the box around all the colliders, not the mean of their centres: spans of 0 to
    // 1 and 1 to 4 give 2, not 1.5. An object with no running solid collider falls back to its own
    // position.
    return corners.empty() ? object.GetTransform().Position() : Bounds::Around(corners).Center();
}

std::vector<Ref<SceneObject>> PlayerDriver::RootsNearestFirst(std::string_view name) {
    std::vector<Ref<SceneObject>> roots;
    for (SceneObject* root : RootObjects()) {
        if (root->Name() == name) roots.emplace_back(root);
    }
    // Measured to the middle of the colliders, which can lie away from the object's position.
    // Roots at equal distance keep their scene order.
    std::ranges::stable_sort(roots, {}, [](const auto& root) { return Distance(CenterOf(*root), Feet()); });
    return roots;
}

Ref<RewardPickupItem> PlayerDriver::TapRewardStand() {
    const std::vector<RewardPickupItem*> stands = FindComponents<RewardPickupItem>();
    const Ref stand = *std::ranges::find(stands, true, &RewardPickupItem::isReward);
    WalkTo(stand->GetTransform().Position(), 4);
    Tap(stand->GetTransform().Position() + Axis::Up);
    return stand;
}

Kelmora::VoxelObject& PlayerDriver::VoxelsOf(std::string_view name) {
    return *Ref(Ref(FindObject(name))->GetInTree<Kelmora::VoxelObject>());
}

WeaponController* PlayerDriver::HeldWeapon() {
    return FreeLookWeaponController::Instance()->currentWeapone.Get();
}

void PlayerDriver::LookAt(const Vec3& point) {
    const Vec2 screen = Spot::OnScreen(1, 1).position;
    // The angle is measured anew before each swipe, so a point that is already centred costs no
    // frame, and the last permitted swipe still gets its check before the throw.
    for (int swipe = 0; Length(TurnTowards(point)) > AimTolerance; ++swipe) {
        if (swipe == MostSwipes) throw std::runtime_error("the view does not turn to the point");
        Vec2 finger = FreeLookSpot();
        FingerDown(finger, GestureFinger);
        for (int frame = 0; frame < SwipeFrames; ++frame) {
            // Steers by what is left to turn, measured in every frame: 30 degrees to the right ask
            // for 180 pixels, and a slower camera gets the rest in later frames. A finger stopped
            // by the screen edge leaves the remainder to the next swipe, which starts from a free
            // place again.
            finger = glm::clamp(finger + TurnTowards(point) * PixelsPerDegree, Vec2(0), screen);
            FingerMove(finger, GestureFinger);
        }
        FingerUp(GestureFinger);
    }
}

void PlayerDriver::PushStick(const Vec2& direction) {
    constexpr float Travel = 70;
    // The finger lands off centre instead of sliding there, and stays down under its own number,
    // so looking and tapping work meanwhile. A second push without ReleaseStick throws, as that
    // finger is down already.
    FingerDown(Spot("Joystick").Shifted(direction.x * Travel, direction.y * Travel), StickFinger);
}

void PlayerDriver::WalkTo(const Vec3& point, float within) {
    const auto left = [&] { return Length(Horizontal(point - Feet())); };
    if (left() <= within) return;
    // Aims at eye height above the point, which keeps the view level. The direction is not
    // corrected during the walk.
    LookAt({point.x, MainCamera().GetTransform().Position().y, point.z});
    PushStick({0, 1});
    // The limit is worked out once, before the first step: 10 m to go allow 7 s.
    WaitUntil([&] { return left() <= within; }, 2 + left() / 2);
    ReleaseStick();
}

void PlayerDriver::Choose(const std::string& item) {
    const std::vector<SpawnObject> items = Catalogue();
    const auto entry = std::ranges::find(items, item, [](const SpawnObject& one) { return one.spawnObject.Name(); });
    if (entry == items.end()) throw std::runtime_error("the catalogue has no " + item);
    if (!IsVisible("SpawnPanel")) Tap("Spawn");
    Tap(SpawnObjectManager::Instance()->panel->categoriesButtons[static_cast<int>(entry->categories)]->Object());
    const std::string control = "Items/" + item;
    // A row too long for the screen slides: a swipe across half of it brings the item nearer.
    for (int swipe = 0; swipe < MostSwipes && !CanTap(control); ++swipe) {
        const UiFrame row = FrameOf(Control("Items"));
        // An item to the right needs a drag to the left. In a row 800 wide that runs from 200
        // right of the centre to 200 left of it. If the swipes run out, the tap after the loop
        // throws with the reason.
        const float toward = FrameOf(Control(control)).center.x > row.center.x ? 1.0f : -1.0f;
        const Vec2 half(row.size.x / 4, 0);
        Drag(row.ToScreen(half * toward), row.ToScreen(-half * toward));
    }
    Tap(control);
}

SceneObject& PlayerDriver::Spawn(const std::string& item, const Vec3& ground) {
    // Turning comes before the panel opens, because the swipes need a place with no control under
    // it.
    LookAt(ground);
    Choose(item);
    // Taken just before the tap, so that an older object of the same name is not mistaken for the
    // new copy.
    const std::vector<Ref<SceneObject>> before(RootObjects().begin(), RootObjects().end());
    Tap(ground);
    Tap("CloseSpawnPanel");
    for (SceneObject* root : RootObjects()) {
        if (root->Name() == item && std::ranges::count(before, Ref(root)) == 0) return *root;
    }
    throw std::runtime_error("the tap spawned no " + item);
}

void PlayerDriver::Select(const SceneObject& object) {
    LookAt(CenterOf(object));
    // The centre is worked out again, as the object may have moved in the frames that the turn
    // took.
    Tap(CenterOf(object));
}

void PlayerDriver::PickUp(const SceneObject& weapon) {
    Select(weapon);
    Tap("PickUp");
}

WeaponController& PlayerDriver::Equip(const std::string& item, const Vec3& ground) {
    const Ref weapon = Spawn(item, ground);
    // Spawn returns while the copy is still falling, and a tap aimed at a moving weapon could miss
    // it.
    Wait(SettleTime);
    PickUp(*weapon);
    if (!weapon->Require<WeaponController>().holder) throw std::runtime_error("could not pick up the " + item);
    return weapon->Require<WeaponController>();
}

Vec3 PlayerDriver::MiddleOf(const RagdollDrag& character, std::string_view bone) {
    const Transform& animated = character.Object().FindDescendant(bone)->GetTransform();
    return character.toDrag->LimbOf(animated)->Body().WorldCenterOfMass();
}

RagdollDrag& PlayerDriver::SpawnCharacter(const std::string& item, const Vec3& ground) {
    const Ref character = Spawn(item, ground).Require<RagdollDrag>();
    Wait(SettleTime + 0.4f);
    return *character;
}

void PlayerDriver::Possess(const RagdollDrag& character) {
    LookAt(MiddleOf(character, "Body"));
    Tap(MiddleOf(character, "Body"));
    Tap("Control");
    Wait(SettleTime);
    if (!character.isControlling) throw std::runtime_error("could not possess the " + character.Object().Name());
}

void PlayerDriver::TreadOnMinesUntilDead() {
    constexpr int MostMines = 10;
    const Ref<HealthManager> health = FindComponent<HealthManager>();
    for (int mines = 0; health->isAlive() && mines < MostMines; ++mines) {
        const Ref<SceneObject> mine = Spawn("Land mine", Ahead(2));
        Wait(1.5f);
        PushStick({0, 1});
        // Ends when the mine is gone or the player is dead; 3 s without either throws. Should the
        // player outlive the last mine, the wait for "Respawn" below throws instead.
        WaitUntil([&] { return !mine || !health->isAlive(); }, 3);
        ReleaseStick();
    }
    WaitFor("Respawn", 1);
}

}  // namespace Rubbleyard
