/*
 * Puts the listed weapons into the hands of the player and of a character, and checks that shots
 * go where the holder aims and that a gun's size fits its holder. Each weapon or case gets its own
 * run of the proving ground, ended by `Quit`, so nothing carries over. The helpers measure from
 * the gun's `m_shotPoint`, and a few frames or a short wait let the hold settle before anything is
 * measured.
 */
#include "content/weapons/Guns.h"
#include "content/weapons/LaserBeam.h"
#include "content/weapons/Melee.h"
#include "content/weapons/SpecialGuns.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/characters/CharacterAiController.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/Layers.h"
#include "game/weapons/GunController.h"
#include "game/weapons/special/LaserGun.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

using HeldWeapons = PlayTest;

std::vector<SpawnObject> AllGuns() {
    std::vector<SpawnObject> guns = Guns::Entries();
    std::ranges::copy(SpecialGuns::Entries(), std::back_inserter(guns));
    return guns;
}

std::string ShotName(std::string_view weapon) {
    std::string name = fmt::format("held-{}", weapon);
    // "Plasma rifle" becomes "held-plasma-rifle".
    for (char& letter : name) letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    return name;
}

/// How far the line of a gun's shots passes from a point.
float MissBy(const GunController& gun, const Vec3& point) {
    const Transform& muzzle = *gun.m_shotPoint;
    const Vec3 way = point - muzzle.Position();
    // Takes away the part of the way that runs along the shot, which leaves the sideways miss. For
    // a muzzle at the origin facing z and a point at (0.03, 0, 10), the part along is 10 and the
    // miss 0.03. A point behind the muzzle is measured against the same line.
    return Length(way - muzzle.Forward() * Dot(way, muzzle.Forward()));
}

/// How far a gun's muzzle is from the eye.
float MuzzleReach(const GunController& gun) {
    return Distance(MainCamera().GetTransform().Position(), gun.m_shotPoint->Position());
}

/// Where the drawn beam of a laser gun ends, against where the beam ends.
float BeamOvershoot(const LaserGun& gun) {
    const auto* line = gun.Object().GetInTree<LaserBeam>()->Get<LineRenderer>();
    // A beam that meets nothing ends at `maxDistance`. The drawn line keeps its points in its own
    // space, so its last one is turned into world space before the two ends are compared.
    const std::optional<RayHit> hit = gun.CastBeam();
    const Transform& muzzle = *gun.m_shotPoint;
    const Vec3 end = hit ? hit->point : muzzle.Position() + muzzle.Forward() * gun.maxDistance;
    return Distance(line->GetTransform().PointToWorld(line->points.back()), end);
}

TEST_F(HeldWeapons, EachGunInThePlayersHandShootsWhereTheViewMeetsSomething) {
    for (const SpawnObject& entry : AllGuns()) {
        const std::string name(entry.spawnObject.Name());
        SCOPED_TRACE(name);
        StartPlaying({.scene = Scenes::ProvingGround});
        const auto& gun = Equip(name).Require<GunController>();
        // A wall, the ground a few steps ahead, and the ground nearly at the feet.
        for (const Vec3& place : {CenterOf(VoxelsOf("WoodWall").Object()), Ahead(4), Ahead(1)}) {
            LookAt(place);
            // Lets the gun follow the new view before its line is measured.
            RunFrames(2);
            const Transform& eye = MainCamera().GetTransform();
            const LayerMask solid{Layers::Default, Layers::Ground};
            // The muzzle is not at the eye, so a gun that merely pointed parallel to the view
            // would miss by that offset. The line must instead meet the point that the view hits,
            // near or far.
            const std::optional<RayHit> seen = Physics::Raycast({eye.Position(), eye.Forward()}, 100, solid);
            ASSERT_TRUE(seen);
            EXPECT_LT(MissBy(gun, seen->point), 0.05f) << seen->distance << " m away";
        }
        Quit();
    }
}

TEST_F(HeldWeapons, EachWeaponSitsInACharactersHandAndEachGunPointsWhereItAims) {
    std::vector<SpawnObject> entries = AllGuns();
    std::ranges::copy(Melee::Entries(), std::back_inserter(entries));
    for (const SpawnObject& entry : entries) {
        const std::string name(entry.spawnObject.Name());
        SCOPED_TRACE(name);
        StartPlaying({.scene = Scenes::ProvingGround});
        RagdollDrag& character = SpawnCharacter("Officer", Ahead(3));
        // Standing side on, and aiming at nobody.
        character.AiControler->SetEnabled(false);
        character.GetTransform().LookAlong(MainCamera().GetTransform().Right());
        auto& weapon = Spawn(name, Ahead(2, 2)).Require<WeaponController>();
        Wait(0.5f);
        TPSWeaponeController& hand = *character.m_tpsweaponeController;
        // The weapon has to be in the hand before the attack starts, as the checks below measure
        // it while it is aimed.
        hand.AttachWeapone(weapon);
        hand.SetAttack();
        WalkTo(character.GetTransform().PointToWorld({2.2f, 0, 0.4f}), 0.3f);
        LookAt(character.Object().FindDescendant("RightHand")->GetTransform().Position());
        Wait(0.2f);
        Screenshot(ShotName(name));
        // The list also holds melee weapons. For those the cast gives null, and only the
        // screenshot is taken.
        if (const auto* gun = dynamic_cast<const GunController*>(&weapon)) {
            const Vec3 aim = character.armPoint->Position();
            EXPECT_LT(MissBy(*gun, aim), 0.15f) << Distance(aim, gun->m_shotPoint->Position()) << " m away";
        }
        if (const auto* laser = dynamic_cast<const LaserGun*>(&weapon)) {
            EXPECT_LT(BeamOvershoot(*laser), 0.05f);
        }
        hand.SetUnAttack();
        Quit();
    }
}

TEST_F(HeldWeapons, AGunIsLargerOnlyInACharactersHandAndLeavesItAtItsOwnSize) {
    // Three ways for a gun to leave the hand. Each has to restore its size, and the loop puts them
    // through the same checks.
    const std::pair<const char*, void (*)(RagdollDrag&)> ways[] = {
        {"dropped", [](RagdollDrag& one) { one.m_tpsweaponeController->DropWp(); }},
        {"replaced",
         [](RagdollDrag& one) { one.m_tpsweaponeController->AttachWeapone(Guns::Pistol().Instantiate({Ahead(6)})); }},
        {"let go in death", [](RagdollDrag& one) { one.CharatcerDeath(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        StartPlaying({.scene = Scenes::ProvingGround});
        const GunController& own = Equip("Rifle").Require<GunController>();
        Wait(1);
        // The player's own rifle, held in first person, sets the measure for the other one after
        // it has been in the character's hand.
        const float muzzleReach = MuzzleReach(own);
        RagdollDrag& character = SpawnCharacter("Officer", Ahead(3));
        character.AiControler->SetEnabled(false);
        auto& gun = Spawn("Rifle", Ahead(2, 1)).Require<GunController>();
        Wait(0.5f);
        character.m_tpsweaponeController->AttachWeapone(gun);
        RunFrames(2);
        EXPECT_GT(gun.GetTransform().Scale().x, 1.2f) << "in the hand";

        leave(character);
        // The length of the difference covers all three axes at once, so a scale that is off on
        // just one of them is caught too.
        EXPECT_NEAR(Distance(gun.GetTransform().Scale(), Vec3(1)), 0, 1e-4f);
        const auto& body = gun.Require<Collider>();
        // A collider could keep its enlarged size although the transform is back at 1. World
        // bounds also change with rotation, so the fresh rifle is placed at the same transform. It
        // is destroyed again so that it isn't lying there at the pick-up.
        const auto& twin = Guns::Rifle().Instantiate(Placement::At(gun.GetTransform())).Require<Collider>();
        EXPECT_NEAR(Distance(body.WorldBounds().Size(), twin.WorldBounds().Size()), 0, 1e-3f) << "of its collider";
        twin.Object().Destroy();

        Wait(1);
        PickUp(gun.Object());
        // Without a holder the reach below would be that of a gun on the ground, so the test stops
        // here.
        ASSERT_TRUE(gun.holder);
        Wait(1);
        EXPECT_NEAR(MuzzleReach(gun), muzzleReach, 0.05f) << "in first person";
        Quit();
    }
}

}  // namespace
}  // namespace Rubbleyard
