/*
 * Plays a running map with the special guns and checks what their shots do to trees, props, walls
 * and characters. A test starts its own map, puts a gun in the player's hand or into the world,
 * aims with LookAt and works the attack with a simulated finger, then compares voxel counts,
 * places or health with values taken before the shot. The last two tests go through
 * SpecialGuns::Entries() and tell that a gun has fired by asking ShowsItsShot for an object in the
 * world, so they depend on its table of names.
 */
#include "content/weapons/SpecialGuns.h"
#include "engine/render/Camera.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/player/HealthManager.h"
#include "game/voxel/VoxelObject.h"
#include "game/voxel/VoxelPiece.h"
#include "game/weapons/special/LaserGun.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

using Arsenal = PlayTest;

constexpr Vec3 Chest{0, 1.2f, 0};

TEST_F(Arsenal, ThunderGunFlingsATreesFragmentsAndBowlsACharacterOver) {
    StartPlaying();
    Equip("Thunder gun");
    const Ref victim = Spawn("Chef", Ahead(4.4f)).Require<RagdollDrag>();
    Wait(1);
    // Kept as a value before the shot, because the victim's centre is read again afterwards to see
    // how far it has gone.
    const Vec3 stood = CenterOf(victim->Object());
    // The aim passes beside the victim on purpose: 1.2 aside and 0.5 up is 1.3 from its centre, so
    // the blast has to reach wide of the line of fire.
    LookAt(stood + Vec3(1.2f, 0.5f, 0));
    Hold("Attack", 0.05f);
    Wait(0.1f);
    Screenshot("thunder-character");
    Wait(1);
    EXPECT_GT(Distance(CenterOf(victim->Object()), stood), 2);

    std::vector<Kelmora::VoxelObject*> trees = FindComponents<Kelmora::VoxelObject>();
    std::erase_if(trees, [](const auto* voxels) { return voxels->Object().Name() != "Cherry"; });
    // The list holds nothing but trees named Cherry by now, and the nearest is taken straight from
    // min_element, so the map must contain at least one.
    const Ref tree = *std::ranges::min_element(
        trees, {}, [](const auto* voxels) { return Distance(CenterOf(voxels->Object()), Feet()); });
    const Vec3 crown = CenterOf(tree->Object()) + Axis::Up * 0.7f;
    WalkTo(crown, 6);
    LookAt(crown);
    // Read after the aim is set and before the shot, so that the direction stays the one fired in
    // even if the camera moves later.
    const Vec3 ahead = MainCamera().GetTransform().Forward();
    // Counts the tree's fragments by the part of their velocity that points along the shot. One
    // that flies at 5 but 60 degrees off has only 2.5 in that direction and does not count, nor
    // does one that merely falls.
    const auto flung = [&] {
        return std::ranges::count_if(FindComponents<Kelmora::VoxelFragment>(), [&](const Component* fragment) {
            return fragment->Object().Name().starts_with("Cherry") &&
                   Dot(fragment->Require<RigidBody>().Velocity(), ahead) > 4;
        });
    };
    // The pieces are flung together, and those behind soon run into those in front.
    std::ptrdiff_t mostFlung = 0;
    Hold("Attack", 0.05f);
    // Counts before it runs the next frame, so the first of the 15 samples is the frame on which
    // the trigger was let go. The best single frame is kept, not a sum.
    for (int frame = 0; frame < 15; ++frame, RunFrames()) mostFlung = std::max(mostFlung, flung());
    Screenshot("thunder-tree");
    EXPECT_GE(mostFlung, 10);
}

// A prop is no voxel object to the thunder: the blast pushes it where it is struck and breaks none of it. The gun's
// bolts could still wear it through its interactive collider, so the prop stands beside the line of fire, within the
// blast's reach and out of theirs.
TEST_F(Arsenal, ThunderShotPushesAProp) {
    StartPlaying();
    Equip("Thunder gun");
    const Ref cone = Spawn("Cone", Ahead(3));
    Wait(1);
    const Ref voxels = cone->GetInTree<Kelmora::VoxelObject>();
    ASSERT_TRUE(voxels);
    // Taken before the shot, as the blast must leave exactly this many voxels.
    const int whole = voxels->GetVoxelCount();
    const Vec3 before = CenterOf(*cone);
    const Vec3 toCone = Normalized(Horizontal(before - Feet()));
    // The cross product gives the horizontal direction at right angles to the way to the cone.
    // With the cone along +Z it is +X, so the aim goes 1.2 beside its centre, which at a distance
    // of 3 is about 22 degrees off.
    LookAt(before + Cross(Axis::Up, toCone) * 1.2f);
    const Vec3 ahead = MainCamera().GetTransform().Forward();
    Hold("Attack", 0.05f);
    float pushed = 0;
    // Watches for one second and keeps the furthest push, so a cone that rolls back still passes.
    // The condition also ends the loop if the cone is destroyed, before its centre would be read.
    for (int frame = 0; frame < FramesPerSecond && cone; ++frame, RunFrames()) {
        pushed = std::max(pushed, Dot(CenterOf(*cone) - before, ahead));
        if (frame == FramesPerSecond / 5) Screenshot("thunder-prop");
    }
    EXPECT_GT(pushed, 0.1f);
    // The voxel object must have outlived the shot before its count can be read.
    ASSERT_TRUE(voxels);
    EXPECT_EQ(voxels->GetVoxelCount(), whole);
}

TEST_F(Arsenal, LaserCutsAWallAPropAndACharacter) {
    StartPlaying({.scene = Scenes::ProvingGround});
    const Ref laser = Equip("Laser gun").Require<LaserGun>();
    const Ref wall = VoxelsOf("MetalWall");
    LookAt(CenterOf(wall->Object()));
    // The finger stays down across the screenshot, since the beam has to be gone again once the
    // attack is released.
    FingerDown("Attack");
    Wait(0.35f);
    Screenshot("laser-wall");
    FingerUp();
    // Gives the release two frames to reach the gun before its line is checked.
    RunFrames(2);
    EXPECT_TRUE(IsHurt(wall));
    EXPECT_FALSE(laser->laserLine->IsShown());

    const Ref fridge = Spawn("Fridge", Ahead(4)).GetInTree<Kelmora::VoxelObject>();
    const Ref victim = Spawn("Zombie", Ahead(4, -2)).Require<RagdollDrag>();
    Wait(1);
    LookAt(CenterOf(fridge->Object().Root()));
    Hold("Attack", 1);
    EXPECT_TRUE(IsHurt(fridge));
    LookAt(victim->GetTransform().Position() + Vec3(-0.2f, 1.4f, 0));
    const std::vector<Kelmora::VoxelObject*> found = victim->Object().GetAllInTree<Kelmora::VoxelObject>();
    // Held as Refs before the beam strikes: a part may be destroyed by it, and a plain pointer
    // would then dangle where a Ref turns absent.
    const std::vector<Ref<Kelmora::VoxelObject>> parts(found.begin(), found.end());
    Hold("Attack", 0.5f);
    EXPECT_TRUE(std::ranges::any_of(parts, IsHurt));
    // Still full after about 1.85 seconds of firing: 0.35 at the wall, 1 at the fridge and 0.5 at
    // the zombie.
    EXPECT_EQ(laser->currentArmor, laser->maxArmor);
}

TEST_F(Arsenal, FlamethrowerSetsACharacterAlightAndItsFlameEndsItself) {
    StartPlaying({.scene = Scenes::ProvingGround});
    Equip("Flamethrower");
    const Ref victim = Spawn("Skater", Ahead(4.4f)).Require<RagdollDrag>();
    Wait(1);
    LookAt(victim->GetTransform().Position() + Chest);
    FingerDown("Attack");
    Wait(0.8f);
    Screenshot("flamethrower");
    // Checked while the trigger is still held, so 0.8 seconds of flame must be enough both to set
    // the victim alight and to kill it.
    EXPECT_TRUE(victim->isFiring);
    EXPECT_FALSE(victim->isAlive);

    // The gun is thrown away with the attack still held. Its flame must be there right after and
    // then disappear within 1.5 seconds with no hand on the gun.
    Tap("Throw");
    FingerUp();
    EXPECT_TRUE(FindObject("Flame"));
    WaitUntil([] { return !FindObject("Flame"); }, 1.5f);
    LookAt(CenterOf(victim->Object()));
    Screenshot("flamethrower-burning");
    EXPECT_EQ(FindComponent<HealthManager>()->Fraction(), 1);
}

/// Whether something that only this gun makes is in the world.
bool ShowsItsShot(const std::string& gun) {
    // The keys have to match the names in SpecialGuns::Entries(). at() throws for a name without a
    // row, so a gun added there fails in the loops below until its sign is listed here.
    static const std::map<std::string, std::string> Signs{
        {"Rocket launcher", "Rocket"}, {"Thunder gun", "Thunder"}, {"Laser gun", "Beam"}, {"Flamethrower", "Flame"}};
    return FindObject(Signs.at(gun)) != nullptr;
}

TEST_F(Arsenal, EachSpecialGunFiresFromAFingerAndFromACharactersHandWithoutHurtingIt) {
    for (const SpawnObject& entry : SpecialGuns::Entries()) {
        const std::string name(entry.spawnObject.Name());
        SCOPED_TRACE(name);
        StartPlaying({.scene = Scenes::ProvingGround});
        const Ref gun = Spawn(name);
        Wait(1);
        LookAt(Ahead(8));
        FingerDown(CenterOf(*gun));
        Wait(0.2f);
        FingerSlide(Spot::OnScreen(0.55f, 0.55f), 0.3f);
        // A second finger, number 1, presses while the first still holds the gun, and this press
        // has to bring out the shot.
        FingerDown(Spot::OnScreen(0.75f, 0.72f), 1);
        WaitUntil([&] { return ShowsItsShot(name); }, 1);
        Wait(0.3f);
        FingerUp(1);
        FingerUp();
        // The first shot must be gone before the character's turn, or the wait for its shot would
        // be met at once by the old one.
        WaitUntil([&] { return !ShowsItsShot(name); }, 6);

        const Ref character = Spawn("Officer", Ahead(2, -1.5f)).Require<RagdollDrag>();
        Wait(1);
        Select(character->Object());
        Tap("Control");
        Wait(1);
        PickUp(*gun);
        LookAt(CenterOf(VoxelsOf("BedrockWall").Object()));
        FingerDown("Attack");
        WaitUntil([&] { return ShowsItsShot(name); }, 2);
        Wait(0.25f);
        Screenshot("possessed-" + name.substr(0, name.find(' ')));
        Wait(1);
        // Asked with the attack still held, more than a second after the first sign of a shot, so
        // neither recoil nor the gun's own effect may have thrown its holder down.
        EXPECT_TRUE(character->isAlive && character->IsOnItsFeet());
    }
}

TEST_F(Arsenal, CharactersInBattlePickUpEachSpecialGunAndFireIt) {
    for (const SpawnObject& entry : SpecialGuns::Entries()) {
        const std::string name(entry.spawnObject.Name());
        SCOPED_TRACE(name);
        StartPlaying({.scene = Scenes::ProvingGround});
        const Vec3 start = Feet();
        // The gun lies about 2.2 from the Builder and 7.3 from the Chef, so one of them has it
        // close by when the fight begins. Either may be the one to fire it.
        Spawn(name, start + Vec3(3, 0, 2));
        Spawn("Builder", start + Vec3(4, 0, 0));
        Spawn("Chef", start + Vec3(-4, 0, 0));
        Tap("Fight");
        WaitUntil([&] { return ShowsItsShot(name); }, 15);
    }
}

}  // namespace
}  // namespace Rubbleyard
