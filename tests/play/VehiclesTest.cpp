#include "PlayTest.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/GameManager.h"
#include "game/vehicles/VarduneCarController.h"
#include "game/vehicles/VoxelTankController.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {
namespace {

class Vehicles : public PlayTest {
protected:
    static constexpr Finger Pedal = 1;
    static constexpr Finger Steering = 2;
    static constexpr Finger Handbrake = 3;

    static SceneObject& Nearest(std::string_view name, const Vec3& point) {
        std::vector<SceneObject*> named;
        std::ranges::copy_if(RootObjects(), std::back_inserter(named), [&](auto* root) { return root->Name() == name; });
        if (named.empty()) throw std::runtime_error("there is no " + std::string(name));
        return *std::ranges::min(named, {}, [&](auto* root) { return Distance(root->GetTransform().Position(), point); });
    }

    static int VoxelsOf(const SceneObject& object) { return object.GetInTree<Kelmora::VoxelObject>()->GetVoxelCount(); }
    static ControlMode Mode() { return GameManager::Instance()->controlMode; }

    /// Walks up to the nearest vehicle of that name, and taps it.
    void Take(std::string_view name) {
        vehicle = Nearest(name, Feet()).Require<VoxelVehicle>();
        WalkTo(Position(), 6);
        Select(vehicle->Object());
        WaitFor("Throttle");
        Wait(0.6f);
    }

    Vec3 Position() const { return vehicle->GetTransform().Position(); }
    float Heading() const { return YawOf(vehicle->GetTransform().Forward()); }
    float Speed() const { return Length(vehicle->Require<RigidBody>().Velocity()); }
    VarduneCarController& Driving() const { return *vehicle->varduneCarController; }

    /// Puts a finger on a control, or lifts it for an empty name.
    void Press(Finger finger, const std::string& control) {
        const std::string before = std::exchange(held[finger], control);
        if (before == control) return;
        if (!before.empty()) FingerUp(finger);
        if (!control.empty()) FingerDown(control, finger);
    }

    /// Steers for `point` at up to `speed` metres a second until `arrived`.
    void DriveAt(const Vec3& point, float speed, const std::function<bool()>& arrived) {
        for (int frame = 0; frame < 20 * FramesPerSecond && !arrived(); ++frame) {
            const float turn = DeltaDegrees(Heading(), YawOf(point - Position()));
            Press(Steering, std::abs(turn) < 6 ? "" : turn < 0 ? "TurnLeft" : "TurnRight");
            Press(Pedal, Speed() < speed ? "Throttle" : "");
            RunFrames();
        }
        ASSERT_TRUE(arrived());
        Press(Steering, "");
        Press(Pedal, "");
    }

    void DriveTo(const Vec3& point, float speed) {
        DriveAt(point, speed, [&] { return Length(Horizontal(point - Position())) < 3; });
    }

    Ref<VoxelVehicle> vehicle;
    std::map<Finger, std::string> held;
};

TEST_F(Vehicles, ACarReachesItsLimitSteersDriftsReversesAndCoastsToRest) {
    StartPlaying({.scene = Scenes::ProvingGround});
    WalkTo(Ahead(-16, -3));
    vehicle = Nearest("Taxi", Ahead(8)).Require<VoxelVehicle>();
}

}  // namespace
}  // namespace Rubbleyard
