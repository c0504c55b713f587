#include "content/weapons/Guns.h"
#include "content/weapons/Melee.h"
#include "content/weapons/SpecialGuns.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/characters/CharacterAiController.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/Layers.h"
#include "game/weapons/GunController.h"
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
    for (char& letter : name) letter = letter == ' ' ? '-' : static_cast<char>(std::tolower(letter));
    return name;
}

/// How far the line of a gun's shots passes from a point.
float MissBy(const GunController& gun, const Vec3& point) {
    const Transform& muzzle = *gun.m_shotPoint;
    const Vec3 way = point - muzzle.Position();
    return Length(way - muzzle.Forward() * Dot(way, muzzle.Forward()));
}

TEST_F(HeldWeapons, EachGunInThePlayersHandShootsWhereTheViewMeetsSomething) {
    for (const SpawnObject& entry : AllGuns()) {
        const std::string name(entry.spawnObject.Name());
        SCOPED_TRACE(name);
        StartPlaying({.scene = Scenes::ProvingGround});
        const auto& gun = Equip(name).Require<GunController>();
        for (const Vec3& place : {CenterOf(VoxelsOf("WoodWall").Object()), Ahead(4)}) {
            LookAt(place);
            RunFrames(2);
            const Transform& eye = MainCamera().GetTransform();
            const LayerMask solid{Layers::Default, Layers::Ground};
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
        hand.AttachWeapone(weapon);
        hand.SetAttack();
        WalkTo(character.GetTransform().PointToWorld({2.2f, 0, 0.4f}), 0.3f);
        LookAt(character.Object().FindDescendant("RightHand")->GetTransform().Position());
        Wait(0.2f);
        Screenshot(ShotName(name));
        if (const auto* gun = dynamic_cast<const GunController*>(&weapon)) {
            const Vec3 aim = character.armPoint->Position();
            EXPECT_LT(MissBy(*gun, aim), 0.15f) << Distance(aim, gun->m_shotPoint->Position()) << " m away";
        }
        hand.SetUnAttack();
        Quit();
    }
}

}  // namespace
}  // namespace Rubbleyard
