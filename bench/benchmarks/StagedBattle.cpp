/*
 * Keeps a constant load of fighting, driving and rocket fire on the running town, one physics step
 * at a time. Each frame first settles who is out, fills the gaps, sets the car's controls and
 * perhaps fires, and only then runs the world, so that the step sees all of these changes.
 * Fighters, car, rocket and buildings are held as references that can become empty when their
 * objects go, so they are tested before use. The tally grows along the way and is the evidence
 * that the load took place.
 */
#include "StagedBattle.h"

#include <algorithm>
#include <stdexcept>

#include "content/vehicles/Vehicles.h"
#include "content/weapons/SpecialGuns.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/characters/CharacterAutoSpawner.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/HealthManager.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/vehicles/VarduneCarController.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {
namespace {

using Kelmora::VoxelObject;

/// A hard knock lays a character out for good, though alive. It is left to lie as long as the dead do on average.
constexpr float LongestFall = 4;
constexpr float SecondsLeftLying = 10;

constexpr int FramesPerRocket = 50;
constexpr float RocketRun = 4;

/// The corners of the streets round the square, in the lanes where nothing is parked.
constexpr std::array<Vec3, 4> Lap{{{16.3f, 0, -13.6f}, {16.3f, 0, 13.6f}, {-16.3f, 0, 13.6f}, {-16.3f, 0, -13.6f}}};
constexpr float TurningDistance = 6;
// In degrees to either side: a car that is 3 degrees off its course presses neither turn button.
constexpr float SteeringSlack = 5;
constexpr float CruisingSpeed = 8;
constexpr float StuckSpeed = 1;
// Seconds on end below StuckSpeed before the car is replaced.
constexpr float Patience = 2;

/// With a weapon that somebody has dropped, as the AI would choose, or else with its own.
void Arm(HumanAiController& fighter) {
    TPSWeaponeController& hand = *fighter.tpsWpControler;
    for (SceneObject* root : RootObjects()) {
        // The test for a weapon in hand is repeated for each object, so that the first pickup
        // found is taken and the rest are left for others.
        if (!hand.currentWeapone && root->IsActive() && root->Get<IBotPickup>()) {
            hand.AttachWeapone(root->Require<WeaponController>());
        }
    }
    if (!hand.currentWeapone) hand.AttachWeapone(hand.defaultWeapone.Instantiate());
}

// Gives the car touch buttons of its own, which Drive then presses in place of a player. Drive
// uses only the throttle and the two turns.
void GivePedals(VarduneCarController& driver) {
    for (Ref<SceneObject>* button : {&driver.throttleButton, &driver.reverseButton, &driver.turnLeftButton,
                                     &driver.turnRightButton, &driver.handbrakeButton}) {
        *button = driver.Object().AddChild("Button").Add<VarduneTouchInput>().Object();
    }
    driver.useTouchControls = true;
    driver.SetupControl();
}

Vec3 SomeVoxelOf(const VoxelObject& building, RandomGenerator& random) {
    const Kelmora::VoxelData& grid = building.Data();
    int index = 0;
    // Draws cells until one is filled, which favours no voxel over another. It would not end on an
    // empty grid, so FireRocket drops buildings without voxels first.
    do {
        index = random.Int(0, grid.CellCount() - 1);
    } while (!grid.IsActive(index));
    return building.meshFiler->GetTransform().PointToWorld(Kelmora::To3D(index, grid.Size()));
}

}  // namespace

StagedBattle::StagedBattle() {
    // This comes first, since everything below looks up objects of the running game.
    game.StartPlaying();
    // The player stays a target, but never brings up the death screen.
    HealthManager& health = *CameraFreelookController::Instance()->HealthManager;
    health.maxHealth = std::numeric_limits<int>::max();
    health.SetCurrentHealth(health.maxHealth);

    // The spawner goes on clearing the dead away, but its replacements would come too late.
    CharacterAutoSpawner& spawner = *CharacterAutoSpawner::Instance();
    spawner.maxSpawn = 0;
    // The residents count towards the number of fighters: with 12 of them, Reinforce adds 8.
    for (const Ref<HumanAiController>& resident : spawner.spawnedList) fighters.push_back({resident});

    launcher = SpecialGuns::Launcher().Instantiate().Require<RocketLaucher>();
    launcher->Object().Hide();
    for (VoxelObject* voxels : FindComponents<VoxelObject>()) {
        if (voxels->isBuilding) buildings.emplace_back(voxels);
    }
    game.Tap("Fight");
    Reinforce();
}

void StagedBattle::RunFrame() {
    DismissCasualties();
    Reinforce();
    Drive();
    // Fires on frames 0, 50, 100 and so on.
    if (frame++ % FramesPerRocket == 0) FireRocket();
    // Taken after firing and before the step, so a rocket that goes off in its very first frame
    // counts too. A new rocket takes over the reference, so one still in flight by then is never
    // counted as a blast.
    const bool wasFlying = static_cast<bool>(rocket);

    World& world = World::Current();
    world.RunFrame(Time::PhysicsStep);
    if (!world.UncaughtFailures().empty()) throw std::runtime_error(world.UncaughtFailures().front());
    tally.blasts += wasFlying && !rocket;
}

int StagedBattle::ActiveFighters() const {
    return static_cast<int>(std::ranges::count_if(fighters, [](const Fighter& fighter) {
        const Ref<HumanAiController>& ai = fighter.ai;
        // The reference is tested first, as the fighter may have been destroyed during the frame.
        return ai && ai->isAlive() && ai->ragdollFilter->IsOnItsFeet() && ai->tpsWpControler->currentWeapone;
    }));
}

void StagedBattle::DismissCasualties() {
    for (auto& [ai, secondsDown] : fighters) {
        if (!ai) continue;
        // Getting up resets the time, so only an unbroken stay on the ground counts towards
        // LongestFall.
        secondsDown = ai->ragdollFilter->IsOnItsFeet() ? 0 : secondsDown + Time::PhysicsStep;
        if (secondsDown > LongestFall) {
            ai->tpsWpControler->DropWp();
            ai->Object().DestroyAfter(SecondsLeftLying);
        }
        // Emptying the reference only marks the entry. The erasure below removes and counts it,
        // together with entries whose character has already vanished, so each casualty is counted
        // once.
        if (secondsDown > LongestFall || !ai->isAlive()) ai = nullptr;
    }
    tally.casualties += static_cast<int>(std::erase_if(fighters, [](const Fighter& fighter) { return !fighter.ai; }));
}

void StagedBattle::Reinforce() {
    // Runs before the recruits are added, so a recruit gets its weapon in a later frame at the
    // earliest, once it has a state.
    for (const auto& [ai, secondsDown] : fighters) {
        if (ai && ai->currentState && !ai->tpsWpControler->currentWeapone) Arm(*ai);
    }
    CharacterAutoSpawner& spawner = *CharacterAutoSpawner::Instance();
    while (std::ssize(fighters) < Fighters) {
        const Vec3 place = random.Pick(spawner.transforms)->Position() + Horizontal(random.InsideUnitSphere());
        SceneObject& recruit = random.Pick(spawner.avaiableCharacterToSpawn).Instantiate({place});
        fighters.push_back({recruit.Require<HumanAiController>()});
        // The spawner must know the recruit as well, because it is the one that clears away the
        // dead.
        spawner.spawnedList.push_back(fighters.back().ai);
        SpawnObjectManager::Instance()->SpawnedCharacters.emplace_back(recruit);
    }
}

void StagedBattle::ReplaceCar() {
    // Only a car that still runs is removed here; a wreck is left where it is.
    if (car && car->isAlive) car->Object().Destroy();
    // The new car starts at the corner that the old one was heading for: one stuck on its way to
    // corner 3 is replaced at corner 3, facing corner 0.
    const Vec3& start = Lap.at(corner);
    corner = (corner + 1) % std::ssize(Lap);
    car = Vehicles::Taxi().Instantiate({start, Quat::LookAlong(Lap.at(corner) - start)});
    GivePedals(car->Require<VarduneCarController>());
    secondsStuck = 0;
}

void StagedBattle::Drive() {
    if (!car || !car->isAlive || secondsStuck > Patience) ReplaceCar();
    const Transform& pose = car->GetTransform();
    // Aims at the next corner 6 units early, which leaves room for the turn.
    if (Distance(pose.Position(), Lap.at(corner)) < TurningDistance) corner = (corner + 1) % std::ssize(Lap);
    const float turn = DeltaDegrees(YawOf(pose.Forward()), YawOf(Lap.at(corner) - pose.Position()));
    const float speed = Length(car->Require<RigidBody>().Velocity());

    const auto& driver = car->Require<VarduneCarController>();
    driver.throttleVTI->buttonPressed = speed < CruisingSpeed;
    driver.turnLeftVTI->buttonPressed = turn < -SteeringSlack;
    driver.turnRightVTI->buttonPressed = turn > SteeringSlack;
    // A single frame at StuckSpeed or above starts the count afresh.
    secondsStuck = speed < StuckSpeed ? secondsStuck + Time::PhysicsStep : 0;
    tally.metresDriven += speed * Time::PhysicsStep;
}

void StagedBattle::FireRocket() {
    std::erase_if(buildings, [](const Ref<VoxelObject>& one) { return !one || one->GetVoxelCount() == 0; });
    if (buildings.empty()) return;
    // Takes the buildings in turn: with three left, rockets 0 to 3 go to buildings 0, 1, 2 and 0.
    // The count rises only here, so a call that finds no building adds nothing.
    const VoxelObject& building = *buildings[tally.rockets++ % buildings.size()];
    const Vec3 target = SomeVoxelOf(building, random);
    // From the middle of the town and a little above, starting just clear of the building.
    const Vec3 direction = Normalized(Normalized(Horizontal(target)) + Axis::Down / 4.0f);
    const Bounds bounds = building.meshFiler->WorldBounds();
    // Backs away from the voxel in steps of one unit, climbing as it goes because the direction
    // slopes down one in four. It stops at the first point at least 4 units from the bounds, and
    // so less than 5.
    Vec3 start = target;
    while (Distance(bounds.ClosestPoint(start), start) < RocketRun) start -= direction;

    rocket = launcher->rocket.Instantiate({start, Quat::LookAlong(direction)});
    rocket->AddForce(direction * launcher->shootForce, ForceMode::VelocityChange);
}

}  // namespace Rubbleyard
