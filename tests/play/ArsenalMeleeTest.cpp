/*
 * Swings each melee weapon in every kind of hand: the player's, a possessed character's, an AI's
 * and the finger that drags it. Harm is measured by counting voxels before and after, so each test
 * takes its counts once the scene has settled and before the first blow. The loops over the
 * weapons start a fresh run for each one and quit it at the end, so that no damage carries over.
 * The last tests cover slicing: the saber on a melon, where the volumes of the pieces must add up,
 * and the blade demo scene.
 */
#include "engine/render/Camera.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/Layers.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/HealthManager.h"
#include "game/weapons/melee/LightingSaber.h"
#include "play/PlayTest.h"
#include "play/TownSights.h"
#include "support/MeshMeasures.h"

namespace Rubbleyard {
namespace {

using Kelmora::VoxelObject;
using Arsenal = PlayTest;

// The storm hammer has to stay last, because the drag test takes the last entry as the one weapon
// that makes a storm strike. That test compares pointers, which works because its names come from
// this same array.
constexpr std::array MeleeWeapons{"Hammer", "Chainsaw", "Light saber", "Storm hammer"};
// Added to a character's position, which is at its feet: (3, 0, 4) becomes (3, 1.2, 4).
constexpr Vec3 Chest{0, 1.2f, 0};

/// Over every voxel object of a tree.
int VoxelsIn(const SceneObject& object) {
    int count = 0;
    for (const VoxelObject* voxels : object.GetAllInTree<VoxelObject>()) count += voxels->GetVoxelCount();
    return count;
}

// Pieces of a cut are known by their name's ending and lie at the root of the scene. The list is a
// snapshot, so it is asked for again after each cut.
std::vector<SceneObject*> SlicedPieces() {
    std::vector<SceneObject*> pieces(RootObjects().begin(), RootObjects().end());
    std::erase_if(pieces, [](const SceneObject* root) { return !root->Name().ends_with(" side"); });
    return pieces;
}

float VolumeOf(const SceneObject& object) {
    // The qualified name is needed: this function hides the one for meshes from plain lookup
    // inside the unnamed namespace.
    return Rubbleyard::VolumeOf(*object.Require<MeshRenderer>().mesh);
}

// Spaces are dropped so the name suits a file: "Storm hammer" and "held" give
// "melee-Stormhammer-held".
std::string ShotName(std::string weapon, std::string_view moment) {
    std::erase(weapon, ' ');
    return fmt::format("melee-{}-{}", weapon, moment);
}

Vec3 Eye() {
    return MainCamera().GetTransform().Position();
}

// A swing in the player's hand reaches body parts and voxel objects alone: a prop takes no harm from it.
TEST_F(Arsenal, MeleeWeaponsBreakAWallAndACharacterButNoPropInFirstPerson) {
    for (const char* name : MeleeWeapons) {
        SCOPED_TRACE(name);
        StartPlaying(InFrontOf("Barn", 4.5f));
        Equip(name);
        const Ref crate = Spawn("Crate", Ahead(2.5f, -1));
        // The comma makes the wait run first, so the crate is counted after it has come to rest.
        const int wholeCrate = (Wait(0.8f), VoxelsIn(*crate));
        WalkTo(CenterOf(*crate), 1.2f);
        LookAt(CenterOf(*crate));
        Hold("Attack", 0.4f);
        // Guards the count on the next line, which reads the crate.
        ASSERT_TRUE(crate);
        EXPECT_EQ(VoxelsIn(*crate), wholeCrate);

        const RagdollDrag& victim = SpawnCharacter("Zombie", Ahead(0, 2.5f));
        const int wholeVictim = VoxelsIn(victim.Object());
        WalkTo(victim.GetTransform().Position(), 1.3f);
        LookAt(victim.GetTransform().Position() + Chest);
        Screenshot(ShotName(name, "held"));
        Hold("Attack", 0.4f);
        EXPECT_LT(VoxelsIn(victim.Object()), wholeVictim);

        const VoxelObject& barn = PieceNamed("Barn");
        // The cell nearest to the eye gives a spot on the wall itself; the middle of a building
        // could be out of a weapon's reach.
        const Vec3 wall = CellNearest(barn, Eye());
        WalkTo(wall, 1.3f);
        LookAt(wall);
        FingerDown("Attack");
        WaitUntil([&] { return barn.GetVoxelCount() < barn.initialVoxelCount; }, 1);
        Wait(0.3f);
        Screenshot(ShotName(name, "strikes"));
        FingerUp();
        // Ends the run so that the next weapon meets an undamaged barn.
        Quit();
    }
}

TEST_F(Arsenal, APossessedCharacterHitsWithEachMeleeWeaponButNeverItself) {
    for (const char* name : MeleeWeapons) {
        SCOPED_TRACE(name);
        StartPlaying({.scene = Scenes::ProvingGround});
        // The blows send the victim down the lane between the two reward stands, which would arm the fighter.
        const std::array places{Ahead(4.5f), Ahead(3.5f, 2), Ahead(2)};
        const RagdollDrag& victim = SpawnCharacter("Zombie", places[0]);
        const SceneObject& weapon = Spawn(name, places[1]);
        const RagdollDrag& fighter = SpawnCharacter("Builder", places[2]);
        const int wholeVictim = VoxelsIn(victim.Object());
        const int wholeFighter = VoxelsIn(fighter.Object());
        Possess(fighter);
        PickUp(weapon);

        // Recomputed on each call, because both characters move while the fighter walks up.
        const auto toVictim = [&] {
            return Horizontal(victim.GetTransform().Position() - fighter.GetTransform().Position());
        };
        // Looks past the victim, not at it: with the fighter at 2 and the victim at 4.5, the point
        // is at 9.5. Walking forward then keeps its direction even when the two are close.
        LookAt(victim.GetTransform().Position() + Chest + Normalized(toVictim()) * 5.0f);
        PushStick({0, 1});
        WaitUntil([&] { return Length(toVictim()) < 1.4f; }, 3);
        ReleaseStick();
        Drag(Spot::OnScreen(0.9f, 0.75f), Spot::OnScreen(0.55f, 0.75f));
        FingerDown("Attack");
        WaitUntil([&] { return VoxelsIn(victim.Object()) < wholeVictim; }, 3);
        Screenshot(ShotName(name, "third-person"));
        // The attack button stays down for another second, which gives the weapon time to hurt its
        // own holder if it could.
        Wait(1);
        EXPECT_EQ(fighter.m_tpsweaponeController->currentWeapone.Get(), &weapon.Require<WeaponController>());
        EXPECT_EQ(VoxelsIn(fighter.Object()), wholeFighter);
        FingerUp();
        Quit();
    }
}

TEST_F(Arsenal, AnAiPicksUpEachMeleeWeaponAndReachesThePlayerWithIt) {
    for (const char* name : MeleeWeapons) {
        SCOPED_TRACE(name);
        StartPlaying({.scene = Scenes::ProvingGround});
        const Ref weapon = Spawn(name, Ahead(4, 0.8f)).Require<WeaponController>();
        SpawnCharacter("Chef", Ahead(4.4f, -0.8f));
        const HealthManager& player = *CameraFreelookController::Instance()->HealthManager;
        const int health = player.currentHealth();
        Tap("Fight");
        // It may stroll about for a good while before it closes in.
        WaitUntil([&] { return player.currentHealth() < health; }, 45);
        EXPECT_TRUE(weapon->holder);
        // A held weapon hangs below its holder's hand, so the root of its tree is the character to
        // look at.
        LookAt(weapon->Object().Root().GetTransform().Position() + Chest);
        Screenshot(ShotName(name, "ai"));
        Quit();
    }
}

TEST_F(Arsenal, ATapLeavesAMeleeWeaponHarmlessAndADragSwingsIt) {
    for (const char* name : MeleeWeapons) {
        SCOPED_TRACE(name);
        StartPlaying({.scene = Scenes::ProvingGround});
        // Kept from the start, because the camera turns later while the victim's place and the
        // swing must follow the first heading.
        const Quat heading = MainCamera().GetTransform().Rotation();
        const SceneObject& weapon = Spawn(name, Ahead(3.2f, -1.2f));
        // What is lifted under a camera that looks down also moves away from it.
        const Vec3 victimsPlace = Horizontal(CenterOf(weapon)) + heading * Vec3(2.4f, 0, 0.3f);
        const RagdollDrag& victim = SpawnCharacter("Zombie", victimsPlace);
        const int whole = VoxelsIn(victim.Object());
        Select(weapon);
        Wait(0.2f);
        // Selecting is a tap, and a tap alone must not set off the weapon's effect.
        EXPECT_FALSE(FindObject("Storm strike"));

        // The middle between the weapon and the victim's chest keeps both in view. A weapon at (0,
        // 0.2, 3) and a victim at (2, 0, 3) give (1, 0.7, 3).
        LookAt((CenterOf(weapon) + victimsPlace + Chest) / 2.0f);
        FingerDown(CenterOf(weapon));
        Wait(0.2f);
        FingerSlide(CenterOf(weapon) + Axis::Up, 0.5f);
        constexpr Finger Aiming = 1;
        // The second finger steers while the first keeps hold of the weapon, so the first must not
        // be lifted before the swing is done.
        FingerDown(victimsPlace + Axis::Up, Aiming);
        FingerSlide(victimsPlace + Axis::Up + heading * Axis::Left * 0.4f, 0.6f);
        Wait(0.3f);
        EXPECT_LT(VoxelsIn(victim.Object()), whole);
        FingerUp(Aiming);
        FingerUp();
        EXPECT_EQ(FindObject("Storm strike") != nullptr, name == MeleeWeapons.back());
        Wait(0.1f);
        Screenshot(ShotName(name, "dragged"));
        Quit();
    }
}

TEST_F(Arsenal, AHammerThatACharacterTakesFromTheFingerStopsCuttingAndStaysInItsHand) {
    StartPlaying({.scene = Scenes::ProvingGround});
    const RagdollDrag& fetcher = SpawnCharacter("Builder", Ahead(3.5f, 1.5f));
    const SceneObject& hammer = Spawn("Hammer", Ahead(3, -1));
    Wait(1);
    const auto& weapon = hammer.Require<MeleeWeaponeController>();
    const TPSWeaponeController& hand = *fetcher.m_tpsweaponeController;

    // Held high, out of the way of the one who comes for it.
    LookAt(CenterOf(hammer) + Axis::Up * 1.6f);
    FingerDown(CenterOf(hammer));
    Wait(0.2f);
    FingerSlide(CenterOf(hammer) + Axis::Up * 3.2f, 0.4f);
    ASSERT_TRUE(weapon.attackDetector->isActive) << "a dragged hammer cuts";
    Wait(0.5f);
    Screenshot("melee-hammer-held-up");
    Tap("Fight");
    // The character takes the hammer while the finger still drags it, which is the case this test
    // is about.
    WaitUntil([&] { return static_cast<bool>(weapon.holder); }, 6);
    ASSERT_EQ(hand.currentWeapone.Get(), &weapon);
    RunFrames(2);
    EXPECT_FALSE(weapon.attackDetector->isActive) << "the drag is over once the character has it";

    // The release arrives after the change of hands and must neither drop the hammer nor switch
    // its cutting on again.
    FingerUp();
    RunFrames(2);
    EXPECT_EQ(hand.currentWeapone.Get(), &weapon);
    EXPECT_TRUE(weapon.holder);
    EXPECT_EQ(weapon.controlMode, ControlMode::TPS);
    EXPECT_EQ(hammer.Parent(), &hand.rightHandtransormStable->Object());
    EXPECT_FALSE(weapon.attackDetector->isActive);
    Screenshot("melee-hammer-taken-from-finger");
}

TEST_F(Arsenal, TheSaberCutsAMelonIntoClosedPiecesAndCutsThoseAgain) {
    StartPlaying();
    const SceneObject& melon = *Ref(FindObject("Watermelon"));
    // Measured before the first cut, as the sum that the pieces are compared with after both cuts.
    const float whole = VolumeOf(melon);
    Equip("Light saber");

    // The number of pieces that a cut has to exceed: the first makes two, and the second, made on
    // the largest of them, makes at least three.
    for (const std::size_t before : {1, 2}) {
        const SceneObject& target =
            before == 1 ? melon
                        : *std::ranges::max(SlicedPieces(), {}, [](const auto* piece) { return VolumeOf(*piece); });
        WalkTo(CenterOf(target), 1);
        LookAt(CenterOf(target));
        Tap("Attack");
        WaitUntil([&] { return SlicedPieces().size() > before; }, 0.6f);
        Screenshot(fmt::format("saber-cut-{}", before));
        Wait(1.5f);
        Screenshot(fmt::format("saber-pieces-{}", before));

        float volume = 0;
        for (const SceneObject* piece : SlicedPieces()) {
            volume += VolumeOf(*piece);
            // A cut must be capped on both sides; an open surface would leave a gap.
            EXPECT_LT(GapOf(*piece->Require<MeshRenderer>().mesh), 0.01f);
        }
        // Cutting must neither lose nor add material: the total may be off by a thousandth of the
        // melon.
        EXPECT_NEAR(volume, whole, whole / 1000);
        if (before == 1) {
            // The melon object lives on as one of the two pieces, so the rest of the volume is the
            // other. The smaller must exceed a fifth: a split into 0.3 and 0.7 passes, one into
            // 0.1 and 0.9 does not.
            EXPECT_GT(std::min(VolumeOf(melon), whole - VolumeOf(melon)), whole / 5);
            EXPECT_GT(Distance(CenterOf(*SlicedPieces()[0]), CenterOf(*SlicedPieces()[1])), 0.5f);
        }
    }
}

TEST_F(Arsenal, TheBladeDemoCutsParriesAndLeadsHome) {
    Start({.scene = Scenes::BladeDemo});
    Wait(1);
    Screenshot("blade-demo-idle");
    Tap("Hit");
    WaitUntil([] { return SlicedPieces().size() == 2; }, 2);
    WaitUntil([] { return std::ranges::any_of(FindComponents<LensFlare>(), &LensFlare::IsEnabled); }, 1);
    Wait(0.2f);
    Screenshot("blade-demo-hit");
    // The halves clear away by themselves, which also leaves no old pieces to confuse the next
    // check.
    WaitUntil([] { return SlicedPieces().empty(); }, 3);

    Tap("Hide");
    Tap("Hit");
    Wait(1.2f);
    // With the target hidden, the same hit must cut nothing.
    EXPECT_TRUE(SlicedPieces().empty());
    Tap("Idle");
    Wait(0.5f);
    Tap("Show");
    EXPECT_EQ(MainCamera().Object().Name(), "Idle camera");
    Tap("Home");
    WaitFor("Settings");
}

}  // namespace
}  // namespace Rubbleyard
