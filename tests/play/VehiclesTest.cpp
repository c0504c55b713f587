/*
 * Drives cars and a tank through the same on-screen controls a player uses, and checks speed,
 * damage, aiming and who is in control. Most tests enter a vehicle with Take, which also sets the
 * vehicle that the position, heading and speed helpers read; the others set it themselves before
 * using those helpers. Press keeps track of what each finger holds, and DriveAt builds on it to
 * steer frame by frame until a condition is met. A few tests call game objects directly for
 * situations that touch cannot bring about. The last test follows a bare object with a camera in
 * an otherwise empty world.
 */
#include "PlayTest.h"
#include "content/characters/Characters.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/GameManager.h"
#include "game/sandbox/InteractionManager.h"
#include "game/vehicles/CameraFollow.h"
#include "game/vehicles/VarduneCarController.h"
#include "game/vehicles/VoxelTankController.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {
namespace {

class Vehicles : public PlayTest {
protected:
    // Separate fingers let a pedal, a direction and the handbrake be held at the same time, as the
    // drift needs.
    static constexpr Finger Pedal = 1;
    static constexpr Finger Steering = 2;
    static constexpr Finger Handbrake = 3;

    static SceneObject& Nearest(std::string_view name, const Vec3& point) {
        std::vector<SceneObject*> named;
        std::ranges::copy_if(RootObjects(), std::back_inserter(named),
                             [&](auto* root) { return root->Name() == name; });
        // Taking the minimum of an empty list is undefined, so a missing name is reported first.
        if (named.empty()) throw std::runtime_error("there is no " + std::string(name));
        return *std::ranges::min(named, {},
                                 [&](auto* root) { return Distance(root->GetTransform().Position(), point); });
    }

    static int VoxelsOf(const SceneObject& object) { return object.GetInTree<Kelmora::VoxelObject>()->GetVoxelCount(); }
    static ControlMode Mode() { return GameManager::Instance()->controlMode; }

    /// The car of that name with the longest clear run ahead.
    static SceneObject& Roomiest(std::string_view name) {
        // Scores each vehicle by how far a ray from half a metre above its origin runs forward
        // before it hits something. Another name or a ray without a hit scores 0, so at least one
        // car of that name needs something ahead of it. Of two taxis with 12 and 40 metres ahead,
        // the second is chosen.
        return std::ranges::max(
                   FindComponents<VoxelVehicle>(), {},
                   [&](const VoxelVehicle* car) {
                       const Transform& pose = car->GetTransform();
                       const auto hit = Physics::Raycast({pose.PointToWorld({0, 0.5f, 0}), pose.Forward()});
                       return car->objectName == name && hit ? hit->distance : 0;
                   })
            ->Object();
    }

    /// Walks up to a vehicle and taps it.
    void Take(SceneObject& object) {
        // Has to come first, since Position reads this reference.
        vehicle = object.Require<VoxelVehicle>();
        WalkTo(Position(), 7);
        Select(object);
        // The throttle appearing is the sign that the vehicle has been entered.
        WaitFor("Throttle");
        Wait(0.6f);
    }

    Vec3 Position() const { return vehicle->GetTransform().Position(); }
    float Heading() const { return YawOf(vehicle->GetTransform().Forward()); }
    // The length of the physics velocity, so it is never negative, even in reverse. The
    // controller's carSpeed is signed and on a scale of its own.
    float Speed() const { return Length(vehicle->Require<RigidBody>().Velocity()); }
    VarduneCarController& Driving() const { return *vehicle->varduneCarController; }

    // Looks at a point 10 kilometres off, so that the camera's own distance from the vehicle
    // hardly changes the angle: 10 metres to the side make about 0.06 degrees. Height is dropped,
    // so only the heading counts.
    void OrbitTowards(const Vec3& direction) { LookAt(Position() + Normalized(Horizontal(direction)) * 1e4f); }

    /// Puts a finger on a control, or lifts it for an empty name.
    void Press(Finger finger, const std::string& control) {
        // A finger not used before gets an empty entry here, which means lifted. Going from
        // TurnLeft to TurnRight lifts the finger and sets it down again, while asking for the same
        // control twice leaves it held without a new touch.
        const std::string before = std::exchange(held[finger], control);
        if (before == control) return;
        if (!before.empty()) FingerUp(finger);
        if (!control.empty()) FingerDown(control, finger);
    }

    /// Steers for `point` at up to `speed` metres a second until `arrived`.
    void DriveAt(const Vec3& point, float speed, const std::function<bool()>& arrived) {
        // Gives up after 20 seconds of frames. The condition is asked before each frame and once
        // more after the loop, so it must give the same answer when repeated.
        for (int frame = 0; frame < 20 * FramesPerSecond && !arrived(); ++frame) {
            const float turn = DeltaDegrees(Heading(), YawOf(point - Position()));
            // Within 6 degrees the wheel is let go, which keeps the car from swinging from side to
            // side. A turn of -10 presses TurnLeft, 10 presses TurnRight and 4 presses neither.
            Press(Steering, std::abs(turn) < 6 ? "" : turn < 0 ? "TurnLeft" : "TurnRight");
            // The car is never braked here: at or above the wanted speed the pedal is lifted and
            // the car coasts.
            Press(Pedal, Speed() < speed ? "Throttle" : "");
            RunFrames();
        }
        ASSERT_TRUE(arrived());
        Press(Steering, "");
        Press(Pedal, "");
    }

    Ref<VoxelVehicle> vehicle;
    // What each finger holds, as far as Press knows. Taps and holds made without Press are not
    // recorded here.
    std::map<Finger, std::string> held;
};

TEST_F(Vehicles, ACarReachesItsLimitReversesDriftsAndCoastsToRest) {
    StartPlaying({.scene = Scenes::ProvingGround});
    Take(Roomiest("Taxi"));
    EXPECT_EQ(Mode(), ControlMode::Car);
    EXPECT_FALSE(CanTap("Spawn"));
    EXPECT_TRUE(Driving().carEngineSound->IsPlaying());

    const float start = Heading();
    OrbitTowards(vehicle->GetTransform().Forward());
    EXPECT_NEAR(DeltaDegrees(start, YawOf(MainCamera().GetTransform().Forward())), 0, 10) << "the camera orbits";

    Press(Pedal, "Throttle");
    // WaitUntil returns the seconds it took, so this checks the acceleration as well as the speed
    // reached.
    EXPECT_LT(WaitUntil([&] { return Driving().carSpeed >= 64.5f; }), 3.2f);
    Wait(0.2f);
    EXPECT_NEAR(std::stoi(TextOf("Speed")), 65, 1);
    Screenshot("vehicles-top-speed");

    Press(Pedal, "Reverse");
    EXPECT_LT(WaitUntil([&] { return Driving().carSpeed < -31; }), 4);
    // Four more seconds at full reverse show that -32 is a limit and not just a value passed on
    // the way.
    Wait(4);
    EXPECT_NEAR(Driving().carSpeed, -32, 1);
    EXPECT_NEAR(Heading(), start, 1);

    // The car is still rolling backwards, so it has to be brought above 40 forwards before the
    // turn. The throttle then stays down while the other two fingers steer and pull the handbrake.
    Press(Pedal, "Throttle");
    WaitUntil([&] { return Driving().carSpeed > 40; });
    Press(Steering, "TurnLeft");
    Press(Handbrake, "Handbrake");
    WaitUntil([&] { return Driving().isDrifting; }, 1);
    Wait(0.6f);
    EXPECT_TRUE(Driving().tireScreechSound->IsPlaying());
    EXPECT_GT(Driving().RLWTireSkid->PointCount(), 10u);
    Screenshot("vehicles-drift");
    Wait(0.5f);
    // Left turns are negative, as in DriveAt, so this asks for more than 45 degrees to the left of
    // the first heading.
    EXPECT_LT(DeltaDegrees(start, Heading()), -45);

    for (const Finger finger : {Pedal, Steering, Handbrake}) Press(finger, "");
    WaitUntil([&] { return Speed() < 0.05f; }, 6);
    EXPECT_FALSE(Driving().isDrifting);
    // Checked after the drift has ended, because the front wheel must then have this sideways
    // slip.
    EXPECT_EQ(Driving().frontLeftCollider->sidewaysFriction.extremumSlip, 0.2f);
    // An upward part of 0.99 allows a lean of about 8 degrees.
    EXPECT_GT(vehicle->GetTransform().Up().y, 0.99f);

    // Leaving with the throttle held does not leave it held.
    Press(Pedal, "Throttle");
    Wait(0.3f);
    Tap("Exit");
    WaitFor("Joystick");
    EXPECT_EQ(Mode(), ControlMode::FPS);
    // The pedal finger was never lifted, so the car comes to rest only if leaving it let go of the
    // throttle.
    WaitUntil([&] { return Speed() < 0.05f; }, 4);
    EXPECT_TRUE(vehicle->Object().FindChild("Hint")->IsShown());
}

TEST_F(Vehicles, ACarSurvivesAWallAndBacksOutOfItsOwnDebris) {
    StartPlaying({.scene = Scenes::ProvingGround});
    Take(Roomiest("Racer"));
    DriveAt(CenterOf(Nearest("MetalWall", Position())), 17, [&] { return IsHurt(vehicle->mainVoxelObject); });
    // Lets the crash play out, so that the distance below measures the reversing and not the
    // rebound.
    Wait(1.5f);
    const Vec3 crash = Position();
    Hold("Reverse", 2);
    EXPECT_GT(Distance(crash, Position()), 4);
    EXPECT_TRUE(vehicle->isAlive);
    EXPECT_GT(vehicle->GetTransform().Up().y, 0.95f);
}

TEST_F(Vehicles, ACarRamsACharacterAndAFence) {
    StartPlaying();
    // Set by hand instead of through Take, because this test gets in with the Interact button.
    vehicle = Nearest("Taxi", Feet()).Require<VoxelVehicle>();
    WalkTo(Position(), 4);
    const Transform& car = vehicle->GetTransform();
    const Ref<RagdollDrag> victim =
        Spawn(std::string(Characters::All()[0].Name()), car.PointToWorld({0, 0, 6})).Require<RagdollDrag>();
    Wait(1.5f);
    LookAt(CenterOf(vehicle->Object()));
    WaitFor("Interact");
    Screenshot("vehicles-interact");
    Tap("Interact");
    WaitFor("Throttle");
    OrbitTowards(car.Forward());

    DriveAt(victim->GetTransform().Position(), 12, [&] { return !victim->IsOnItsFeet(); });
    Wait(0.2f);
    Screenshot("vehicles-ram-character");

    const SceneObject& fence = Nearest("PicketFence", car.PointToWorld({0, 0, 9}));
    // Counted before the drive, since any drop below this number is what ends it.
    const int pickets = VoxelsOf(fence);
    const Vec3 target = fence.GetTransform().Position();
    DriveAt(target, 9, [&] { return VoxelsOf(fence) < pickets; });
    Wait(0.25f);
    Screenshot("vehicles-ram-fence");
    EXPECT_TRUE(vehicle->isAlive);
}

TEST_F(Vehicles, TheDriverIsPutOutOfAWreckWhichThenVanishes) {
    StartPlaying({.scene = Scenes::ProvingGround});
    vehicle = Nearest("Racer", Feet()).Require<VoxelVehicle>();
    const Vec3 road = vehicle->GetTransform().PointToWorld({0, 0, 9});
    WalkTo(road, 4);
    Spawn("Land mine", road);
    Take(vehicle->Object());
    OrbitTowards(road - Position());
    // Here arriving means that the mine, laid nine metres ahead of the car, has destroyed it.
    DriveAt(road, 8, [&] { return !vehicle->isAlive; });
    EXPECT_FALSE(vehicle->isAlive);
    EXPECT_LE(vehicle->mainVoxelObject->destructionPercentage, 0.8f);
    EXPECT_EQ(Mode(), ControlMode::FPS);
    Wait(1);
    Screenshot("vehicles-wreck");

    Select(vehicle->Object());
    EXPECT_EQ(Mode(), ControlMode::FPS) << "a wreck cannot be entered";
    // The reference turns false when the wreck is removed, which has to happen within 14 seconds.
    WaitUntil([&] { return !vehicle; }, 14);
    EXPECT_TRUE(CanTap("Joystick"));
}

TEST_F(Vehicles, TheTankTurnsItsTurretBlowsAHoleAndReloads) {
    StartPlaying();
    Take(Nearest("Tank", Feet()));
    const auto& tank = vehicle->Require<VoxelTankController>();
    const Vec3 start = Position();
    Hold("Throttle", 1.2f);
    EXPECT_GT(Distance(start, Position()), 2);
    // The tank must stand still before it aims, or the direction to the hotel would keep changing.
    WaitUntil([&] { return Speed() < 0.05f; });

    const SceneObject& hotel = Nearest("Hotel", Position());
    const int whole = VoxelsOf(hotel);
    OrbitTowards(hotel.GetTransform().Position() - Position());
    EXPECT_NEAR(YawOf(tank.m_shotPoint->Forward()), YawOf(hotel.GetTransform().Position() - Position()), 2);
    Screenshot("vehicles-tank-aim");
    Tap("Shoot");
    Wait(0.3f);
    Screenshot("vehicles-tank-shot");
    EXPECT_LT(VoxelsOf(hotel), whole - 200);

    Wait(4);
    const int holed = VoxelsOf(hotel);
    Tap("Shoot");
    // shotCountdown counts up from the last shot. About 4.3 seconds after the first one it is
    // above 4, so this tap did not fire. Some 0.8 seconds later the next tap does, and half a
    // second after that the value is below 1.
    EXPECT_GT(tank.shotCountdown, 4) << "too early";
    Screenshot("vehicles-tank-reload");
    Wait(0.8f);
    Tap("Shoot");
    Wait(0.5f);
    EXPECT_LT(tank.shotCountdown, 1);
    EXPECT_LT(VoxelsOf(hotel), holed);
}

// No finger reaches from one vehicle to another, so this one asks the game directly.
TEST_F(Vehicles, AWreckThatHasLostEveryVoxelCanStillBeShotAndStruck) {
    StartPlaying({.scene = Scenes::ProvingGround});
    vehicle = Nearest("Racer", Feet()).Require<VoxelVehicle>();
    const Ref<Kelmora::VoxelObject> body = vehicle->mainVoxelObject;
    // Kept as a point, because it is still needed once the voxels are gone.
    const Vec3 center = CenterOf(vehicle->Object());
    WalkTo(Position(), 6);
    body->AddDestruction(1e4f, center, Axis::Up, 10);
    WaitUntil([&] { return !body; }, 5);
    ASSERT_TRUE(vehicle) << "the wreck outlasts its voxels";

    // No expectation follows: what is tested is that a falling crate and four shots can meet the
    // empty wreck without a failure.
    Spawn("Crate", center + Axis::Up * 1.5f);
    LookAt(center);
    for (int shot = 0; shot < 4; ++shot) Tap("Attack");
    Wait(1);
}

TEST_F(Vehicles, TakingAnotherLetsTheFirstGo) {
    StartPlaying({.scene = Scenes::ProvingGround});
    Take(Nearest("Racer", Feet()));
    VoxelVehicle& taxi = Nearest("Taxi", Feet()).Require<VoxelVehicle>();
    // Hands control to the taxi while the racer is still being driven, with no exit in between.
    InteractionManager::Instance()->SetInteractionObject(taxi);
    vehicle->VoxelObjectDestruction({}, 1, 0.8f);
    EXPECT_FALSE(vehicle->isAlive);
    // The racer is already dead, so asking it to take control must leave the taxi in charge.
    vehicle->TakeControl();
    RunFrames();
    EXPECT_FALSE(vehicle->isControlling);
    EXPECT_TRUE(taxi.isControlling);
    EXPECT_EQ(Mode(), ControlMode::Car);
}

TEST_F(Vehicles, TakingOneLetsAPossessedCharacterGoWhoseDeathIsThenItsOwn) {
    StartPlaying({.scene = Scenes::ProvingGround});
    vehicle = Nearest("Racer", Feet()).Require<VoxelVehicle>();
    WalkTo(Position(), 6);
    RagdollDrag& character = SpawnCharacter("Builder", Ahead(2, -1.5f));
    Possess(character);
    Select(vehicle->Object());
    WaitFor("Throttle");
    EXPECT_FALSE(character.isControlling);

    // The character dies after control has passed to the car, so its death must neither change the
    // mode nor stop the driving.
    character.CharatcerDeath();
    Hold("Throttle", 0.5f);
    EXPECT_EQ(Mode(), ControlMode::Car);
    EXPECT_GT(Speed(), 1);
}

TEST_F(Vehicles, TheDriverOfOneThatFallsOutOfTheWorldRespawns) {
    StartPlaying({.scene = Scenes::ProvingGround});
    Take(Nearest("Racer", Feet()));
    // Starts one metre above the lowest height, so the car falls past it almost at once.
    vehicle->GetTransform().SetPosition({0, Physics::LowestHeight + 1, 0});
    WaitFor("Joystick", 2);
    EXPECT_FALSE(vehicle);
    EXPECT_GT(Feet().y, -1);
}

using CameraFollowTest = WorldTest;

TEST_F(CameraFollowTest, KeepsItsFirstOffsetAndTurnsToTheCar) {
    Transform& car = SceneObject::Create("car").GetTransform();
    SceneObject& camera = SceneObject::Create("camera", {0, 3, -4});
    camera.Add<CameraFollow>().carTransform = car;
    // This frame lets the camera take its offset from the car before the car moves.
    RunFrames();
    car.SetPosition({10, 0, 0});
    RunFrames();
    // The camera heads for x = 10 and covers 4 percent of the way in one frame, which is 0.4.
    // After five seconds it has caught up and looks along (0, -3, 4) / 5, which is (0, -0.6, 0.8).
    EXPECT_THAT(camera.GetTransform().Position(), IsNear({0.4f, 3, -4}));
    RunSeconds(5);
    EXPECT_THAT(camera.GetTransform().Forward(), IsNear({0, -0.6f, 0.8f}, 0.01f));
}

}  // namespace
}  // namespace Rubbleyard
