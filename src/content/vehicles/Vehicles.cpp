/*
 * Defines the vehicles of the game as templates, offers them to the catalogue and parks them on a
 * map. The two cars differ only in their `ChassisDesc` and share one builder, while the tank has
 * its own, which adds tracks, a turret and a shell. Both builders put the controller on the root,
 * let `BuildChassis` do the common work, and then attach the visible parts, which need the wheels
 * or the model's marks. Nothing is built until a template is instantiated.
 */
#include "content/vehicles/Vehicles.h"

#include "content/effects/Effects.h"
#include "content/hud/VehiclePanels.h"
#include "content/vehicles/Chassis.h"
#include "content/voxels/PlainModel.h"
#include "content/weapons/Blasts.h"
#include "engine/render/TrailRenderer.h"
#include "game/vehicles/VarduneCarController.h"
#include "game/vehicles/VoxelTankController.h"

namespace Rubbleyard::Vehicles {
namespace {

// Must be at least 2, since the spacing divides by one less than this.
constexpr int RoadWheelPairs = 5;
/// A bigger hole than a rocket makes, without the wider blast that would reach the tank itself.
constexpr float ShellPower = 2;
/// The cannon never points above the view, so it is mounted with a tilt that takes the shell to the middle of the
/// screen at about the width of the square.
constexpr float CannonTilt = -4;

// Adds the model beside the collider, under the same parent, and not below it. The collider's
// local position is therefore valid for the model as it stands.
SceneObject& ShowWheel(const WheelCollider& wheel) {
    return AddModel(*wheel.Object().Parent(), "Wheel", wheel.GetTransform().LocalPosition());
}

/// Just above the ground under a wheel, wherever its spring has it.
Vec3 TreadOf(const WheelCollider& wheel) {
    constexpr float AboveGround = 0.07f;
    return Horizontal(wheel.GetTransform().LocalPosition()) + Axis::Up * AboveGround;
}

TrailRenderer& AddSkidMarks(SceneObject& root, const WheelCollider& wheel) {
    const Color rubber = Palette::Black.WithAlpha(0.55f);
    auto& marks = root.AddChild("SkidMarks", TreadOf(wheel)).Add<TrailRenderer>();
    // Starts off, so that a car does not draw marks from the moment it appears. The driving
    // component is handed the trail.
    marks.emitting = false;
    marks.flat = true;
    marks.lifetime = 6;
    marks.width = 0.26f;
    // Keeps its full strength up to 0.7 and then fades to nothing at 1, so the marks do not end
    // abruptly.
    marks.color = {{0.7f, rubber}, {1, rubber.WithAlpha(0)}};
    return marks;
}

Template<VoxelVehicle> Car(const ChassisDesc& desc) {
    // `desc` is captured by value: callers pass a temporary, which is gone by the time a car is
    // made.
    return {desc.model, [desc](SceneObject& root) -> VoxelVehicle& {
                auto& car = root.Add<VoxelCarInteraction>();
                car.panelTemplate = Hud::CarPanel();
                car.pickupGuide = AddDriveHint(root, desc);

                // Must come before the lines below, which read the wheel colliders that it
                // creates.
                VarduneCarController& driver = BuildChassis(car, desc);
                driver.frontLeftMesh = ShowWheel(*driver.frontLeftCollider);
                driver.frontRightMesh = ShowWheel(*driver.frontRightCollider);
                driver.rearLeftMesh = ShowWheel(*driver.rearLeftCollider);
                driver.rearRightMesh = ShowWheel(*driver.rearRightCollider);
                driver.useEffects = true;
                // Smoke and skid marks are made for the rear wheels only.
                driver.RLWParticleSystem = Effects::AddTyreSmoke(root, TreadOf(*driver.rearLeftCollider));
                driver.RRWParticleSystem = Effects::AddTyreSmoke(root, TreadOf(*driver.rearRightCollider));
                driver.RLWTireSkid = AddSkidMarks(root, *driver.rearLeftCollider);
                driver.RRWTireSkid = AddSkidMarks(root, *driver.rearRightCollider);
                driver.tireScreechSound = AddVehicleSound(root, "TyreScreech", true);
                return car;
            }};
}

Template<> Shell() {
    return {"TankShell", [](SceneObject& root) {
                MakeShell(root, Effects::BlastSize::Medium);
                // Multiplies the strength that `MakeShell` has set up, so it has to follow that
                // call. Changing the blast size there may change the result here.
                root.Require<ExploisionObject>().destructionStrength *= ShellPower;
                AddModel(root, "TankShell");
                auto& streak = root.Add<TrailRenderer>();
                streak.lifetime = 0.15f;
                streak.width = {{0, 0.25f}, {1, 0}};
                streak.color = {{0, Palette::Lamplight}, {1, Palette::Orange.WithAlpha(0)}};
            }};
}

// Places the road wheels that are seen, evenly from the rear hub to the front one. They are models
// only: the tank is carried by the four unseen wheels of the chassis.
void AddTracks(VoxelTankController& tank, const ModelInfo& hull) {
    constexpr Vec3 OnTrack{0.08f, 0.09f, 0};
    for (int pair = 0; pair < RoadWheelPairs; ++pair) {
        // Five pairs give 0, 0.25, 0.5, 0.75 and 1. Without the cast the division would be between
        // whole numbers and give 0 for all but the last.
        const float along = static_cast<float>(pair) / (RoadWheelPairs - 1);
        const Vec3 hub = Lerp(hull.Mark("RearHub"), hull.Mark("FrontHub"), along) + OnTrack;
        tank.rightWheels.emplace_back(AddModel(tank.Object(), "RoadWheel", hub).GetTransform());
        // Mirrored after `OnTrack` was added, so the offset points outwards on this side too: 1.2
        // + 0.08 becomes -1.28. Both lists run from rear to front, so equal indices are opposite
        // wheels.
        tank.leftWheels.emplace_back(AddModel(tank.Object(), "RoadWheel", hub * Vec3(-1, 1, 1)).GetTransform());
    }
    tank.wheelRotateSpeed = 25;
}

// Builds a chain in which each part carries the next: turret, mount, cannon, muzzle. Turning the
// turret or the mount therefore takes the shot point and its flash along.
void AddTurret(VoxelTankController& tank, const ModelInfo& hull) {
    constexpr float FlashSize = 6;
    SceneObject& turret = AddModel(tank.Object(), "Turret", hull.Mark("Turret"));
    SceneObject& mount = turret.AddChild("Mount", InfoOf("Turret").Mark("Cannon"));
    // The tilt is on the cannon, while the controller gets the mount as `cannonTransform`. Setting
    // the mount's rotation thus leaves the tilt in place.
    SceneObject& cannon = AddModel(mount, "Cannon", {}, Quat::Euler(CannonTilt, 0, 0));
    SceneObject& muzzle = cannon.AddChild("Muzzle", InfoOf("Cannon").Mark("Muzzle"));
    tank.baseTransform = turret.GetTransform();
    tank.cannonTransform = mount.GetTransform();
    tank.m_shotPoint = muzzle.GetTransform();
    tank.shotEffects = {Effects::AddMuzzleFlash(muzzle, FlashSize)};
    tank.shellTemplate = Shell();
    tank.shootSoundClip = {"Sounds/CannonShot.wav"};
}

VoxelVehicle& BuildTank(SceneObject& root) {
    const ChassisDesc desc{.model = "Tank",
                           .level = MaterialLevel::metal,
                           .mass = 5000,
                           .maxSpeed = 40,
                           .acceleration = 5.5f,
                           .steeringAngle = 42,
                           .grip = 2.2f,
                           .cameraDistance = 9.5f,
                           .cameraHeight = 3.8f};
    const ModelInfo& hull = InfoOf(desc.model);
    auto& tank = root.Add<VoxelTankController>();
    tank.panelTemplate = Hud::TankPanel();
    tank.guideObject = AddDriveHint(root, desc);
    // The tank and the driving component inside the chassis refer to the same engine sound, so a
    // change made through one is heard through the other.
    tank.engineSound = BuildChassis(tank, desc).carEngineSound;
    tank.engineExhaustSmoke = Effects::AddExhaustSmoke(root, hull.Mark("Exhaust"));
    AddTracks(tank, hull);
    AddTurret(tank, hull);
    return tank;
}

}  // namespace

Template<VoxelVehicle> Taxi() {
    // Fields left out keep the defaults of `ChassisDesc`, here the plaster level and the camera's
    // distance and height.
    return Car({.model = "Taxi", .mass = 1100, .maxSpeed = 65, .acceleration = 7, .steeringAngle = 32, .grip = 2.2f});
}

Template<VoxelVehicle> Racer() {
    // Steering is left at its default of 30, and so is the camera's distance.
    return Car(
        {.model = "Racer", .mass = 900, .maxSpeed = 90, .acceleration = 9.5f, .grip = 2.7f, .cameraHeight = 2.8f});
}

Template<VoxelVehicle> Tank() {
    return {"Tank", BuildTank};
}

std::vector<SpawnObject> CatalogueItems() {
    std::vector<SpawnObject> items;
    for (const Template<VoxelVehicle>& vehicle : {Taxi(), Racer(), Tank()}) {
        // The picture is found by the template's name, "WholeTaxi" for "Taxi", so renaming a
        // vehicle's model means renaming its icon as well.
        items.push_back({.spawnObject = vehicle,
                         .spawnSprite = IconOf("Whole" + std::string(vehicle.Name())),
                         .categories = Categories::Vehicle});
    }
    return items;
}

void Park(std::span<const Site> sites) {
    // The order keeps neighbours in the list of sites different, also where it starts again,
    // because the last is a taxi and the first a racer.
    const std::array fleet{Racer(), Tank(), Taxi(), Racer(), Taxi()};
    for (std::size_t i = 0; i < sites.size(); ++i) {
        // Wraps round when there are more sites than entries: the sixth site has index 5, and 5 %
        // 5 = 0 gives a racer again. With no sites nothing is made.
        fleet[i % fleet.size()].Instantiate({sites[i].Position(), sites[i].Rotation()});
    }
}

}  // namespace Rubbleyard::Vehicles
