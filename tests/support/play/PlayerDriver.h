#pragma once

#include "game/voxel/VoxelObject.h"
#include "game/weapons/WeaponController.h"
#include "support/play/Driver.h"

namespace Rubbleyard {

class RagdollDrag;
class RewardPickupItem;

/// What a player does in a map, each made of the driver's fingers alone.
class PlayerDriver : public Driver {
public:
    /// Starts in a map, or in the scene of `desc.build`, and waits until the player can move.
    void StartPlaying(RunDesc desc = {.scene = Scenes::Town});

    /// Where the first-person rig stands.
    static Vec3 Feet();
    /// The point level with the feet that lies `distance` ahead of the view and `right` to the side.
    static Vec3 Ahead(float distance, float right = 0);
    /// The middle of an object's solid colliders.
    static Vec3 CenterOf(const SceneObject& object);
    /// The scene roots of that name, nearest to the feet first.
    static std::vector<Ref<SceneObject>> RootsNearestFirst(std::string_view name);
    /// The voxels of the first object of that name; throws when there is none.
    static Kelmora::VoxelObject& VoxelsOf(std::string_view name);
    /// Some of them are missing, or all.
    static bool IsHurt(const Ref<Kelmora::VoxelObject>& voxels) {
        return !voxels || voxels->GetVoxelCount() < voxels->initialVoxelCount;
    }
    /// What the first-person hand holds, or null.
    static WeaponController* HeldWeapon();

    /// Swipes until the middle of the screen is on `point`.
    void LookAt(const Vec3& point);
    /// Pushes the joystick, x to the right and y forward, and keeps it there until `ReleaseStick`.
    void PushStick(const Vec2& direction);
    void ReleaseStick() { FingerUp(StickFinger); }
    /// Turns to `point` and walks straight at it until it is `within` metres away. Throws when the way is blocked.
    void WalkTo(const Vec3& point, float within = 0.5f);

    /// Opens the spawn panel and selects the catalogue item of that name.
    void Choose(const std::string& item);
    /// Spawns an item with a tap on `ground`, closes the panel and returns the copy, which is still falling.
    SceneObject& Spawn(const std::string& item, const Vec3& ground = Ahead(3));
    /// Looks at an object and taps it, which opens its action menu.
    void Select(const SceneObject& object);
    void PickUp(const SceneObject& weapon);
    /// Walks up to the first stand whose weapon is a reward and taps it, which asks for the rewarded advertisement.
    Ref<RewardPickupItem> TapRewardStand();
    /// Spawns a weapon and picks it up.
    WeaponController& Equip(const std::string& item, const Vec3& ground = Ahead(2.5f));

    /// The middle of the limb that stands in for the bone of that name.
    static Vec3 MiddleOf(const RagdollDrag& character, std::string_view bone);
    /// Spawns a character and waits until it has landed.
    RagdollDrag& SpawnCharacter(const std::string& item, const Vec3& ground = Ahead(3.5f));
    /// Takes control of a character through its menu, and waits for the camera to get behind it.
    void Possess(const RagdollDrag& character);
    /// Lays land mines ahead and walks onto them until the player dies, which leaves the view looking down at them;
    /// then waits for the death screen.
    void TreadOnMinesUntilDead();

private:
    static constexpr Finger StickFinger = -2;
};

}  // namespace Rubbleyard
