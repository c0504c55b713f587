/*
 * Fires guns in the proving ground and checks ammunition, reloading, scopes, throwing and aiming
 * while dragged. Input goes through the on-screen controls, while results are read from the gun,
 * the camera and the voxel counts of the targets.
 */
#include "content/weapons/Guns.h"
#include "engine/render/Camera.h"
#include "game/player/CameraFreelookController.h"
#include "game/voxel/VoxelObject.h"
#include "game/weapons/GunController.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

using Sandbox = PlayTest;

// Sums the whole scene, so damage counts wherever the shots land.
int VoxelsInScene() {
    int count = 0;
    for (const Kelmora::VoxelObject* voxels : FindComponents<Kelmora::VoxelObject>()) count += voxels->GetVoxelCount();
    return count;
}

// Turns a catalogue name into a file name: "Machine gun" becomes "gun-machine-gun".
std::string ShotName(std::string_view gun) {
    std::string name = fmt::format("gun-{}", gun);
    for (char& letter : name) letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    return name;
}

TEST_F(Sandbox, EachGunBreaksSomethingRunsDryAndReloads) {
    for (const SpawnObject& entry : Guns::Entries()) {
        const std::string name(entry.spawnObject.Name());
        SCOPED_TRACE(name);
        // A fresh map for each gun, so that damage done by one does not reduce what the next can
        // break.
        StartPlaying({.scene = Scenes::ProvingGround});
        auto& gun = Equip(name).Require<GunController>();
        const Vec3 wall = CenterOf(VoxelsOf("WoodWall").Object());
        WalkTo(wall, 14);
        LookAt(wall);
        const int voxelsBefore = VoxelsInScene();
        EXPECT_EQ(TextOf("Ammunition/Count"), std::to_string(gun.maxArmor));

        FingerDown("Attack");
        // Four rounds in, the picture shows the gun in the middle of its fire.
        WaitUntil([&] { return gun.currentArmor == gun.maxArmor - 4; });
        RunFrames(2);
        Screenshot(ShotName(name));
        WaitUntil([&] { return gun.currentArmor == 0; });
        EXPECT_EQ(TextOf("Ammunition/Count"), "0");
        // WaitUntil returns the time it took, counted from the moment the magazine ran empty.
        const float reloadTime = WaitUntil([&] { return gun.IsArmorReady(); });
        EXPECT_NEAR(reloadTime, GunController::ReloadTime, 0.05f);
        EXPECT_LT(VoxelsInScene(), voxelsBefore - 100);
        // The finger has been down since before the reload, so one frame is enough for the next
        // round to leave.
        RunFrames();
        FingerUp();
        EXPECT_EQ(TextOf("Ammunition/Count"), std::to_string(gun.maxArmor - 1))
            << "the held trigger fires again at once";
    }
}

TEST_F(Sandbox, ScopesAndThrowsAGun) {
    StartPlaying({.scene = Scenes::ProvingGround});
    // Magnification against the normal field of view of 60: a field of 30 gives 2 and one of 10
    // gives 6.
    const auto zoom = [] { return std::round(60 / MainCamera().fieldOfView); };
    const auto seesWeapon = [] { return CameraFreelookController::Instance()->weaponeCamera->IsEnabled(); };

    const Ref rifle = Equip("Rifle");
    LookAt(CenterOf(VoxelsOf("Target").Object()));
    Tap("Scope");
    Wait(0.4f);
    Screenshot("gun-rifle-scope");
    EXPECT_EQ(zoom(), 2);
    EXPECT_TRUE(seesWeapon());

    Tap("Throw");
    Wait(1.5f);
    EXPECT_EQ(zoom(), 1);
    EXPECT_EQ(HeldWeapon(), nullptr);
    EXPECT_GT(Distance(rifle->GetTransform().Position(), Feet()), 1.5f);
    EXPECT_NEAR(CenterOf(rifle->Object()).y, Feet().y, 0.25f);

    Equip("Sniper rifle", Ahead(2, 1));
    const Kelmora::VoxelObject& tower = VoxelsOf("WaterTower");
    LookAt(CenterOf(tower.Object()) + Axis::Up * 2.0f);
    Tap("Scope");
    Wait(0.6f);
    Screenshot("gun-sniper-scope");
    EXPECT_EQ(zoom(), 6);
    // Unlike the rifle, the sniper rifle hides the weapon while scoped, and its shot ends the
    // scope.
    EXPECT_FALSE(seesWeapon());

    Tap("Attack");
    Wait(1);
    EXPECT_EQ(zoom(), 1);
    EXPECT_TRUE(seesWeapon());
    EXPECT_LT(tower.GetVoxelCount(), tower.initialVoxelCount);
}

TEST_F(Sandbox, AimsADraggedGunWithASecondFinger) {
    StartPlaying({.scene = Scenes::ProvingGround});
    auto& gun = Spawn("Machine gun").Require<GunController>();
    const Kelmora::VoxelObject& wall = VoxelsOf("PlasterWall");
    Wait(1);
    LookAt(Ahead(6));

    FingerDown(CenterOf(gun.Object()), 0);
    FingerSlide(Spot::OnScreen(0.55f, 0.68f), 0.6f, 0);
    Wait(0.4f);
    // Dragging alone must not fire; only the second finger on a target does.
    EXPECT_EQ(gun.currentArmor, gun.maxArmor);

    FingerDown(CenterOf(wall.Object()), 1);
    Wait(1.5f);
    Screenshot("gun-dragged");
    FingerUp(1);
    // Lets the release take effect before the rounds are counted, so the later comparison catches
    // only shots fired without a finger.
    RunFrames(2);
    const int left = gun.currentArmor;
    EXPECT_LT(left, gun.maxArmor - 10);
    EXPECT_LT(wall.GetVoxelCount(), wall.initialVoxelCount);
    Wait(0.5f);
    EXPECT_EQ(gun.currentArmor, left);
}

}  // namespace
}  // namespace Rubbleyard
