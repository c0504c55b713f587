/*
 * Drives a four-wheeled car over flat ground and checks its speed, heading, braking and sideways
 * slide. The fixture creates the car, then the ground and wheels, and lets it all settle for three
 * seconds, so each test starts with a car at rest.
 */
#include "PhysicsTest.h"
#include "engine/physics/WheelCollider.h"

namespace Rubbleyard {
namespace {

class WheelColliderTest : public PhysicsTest {
protected:
    WheelColliderTest() {
        AddGround();
        for (int i = 0; i < 4; ++i) {
            // Wheels 0 and 1 are the front pair, left then right; the steering below relies on
            // that order.
            const Vec3 hub(i % 2 ? 0.8f : -0.8f, -0.25f, i < 2 ? 1.2f : -1.2f);
            wheels.push_back(&car.Object().AddChild("Wheel", hub).Add<WheelCollider>());
        }
        RunSeconds(3);
    }

    void SetAll(float WheelCollider::*field, float value) {
        for (WheelCollider* wheel : wheels) wheel->*field = value;
    }

    RigidBody& car = AddCrate({0, 1, -20}, {.mass = 500, .centerOfMass = Vec3(0, -0.4f, 0)}, {1.6f, 0.5f, 3});
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelColliderTest, ACarSleepsOnItsSpringsThenDrivesSteersAndBrakes) {
    EXPECT_THAT(wheels[0]->WorldPosition(), IsNear({-0.8f, 0.35f, -18.8f}, 0.02f));
    EXPECT_TRUE(car.IsSleeping());

    SetAll(&WheelCollider::motorTorque, 175);
    RunSeconds(2);
    // Four wheels at 175 over a radius of 0.35 push with 2000, which gives a mass of 500 at most 8
    // in two seconds. A speed of 7.6 matches 207 turns a minute.
    EXPECT_NEAR(car.Velocity().z, 7.6f, 0.2f);
    EXPECT_NEAR(wheels[0]->Rpm(), 207, 8);

    SetAll(&WheelCollider::motorTorque, 0);
    wheels[0]->steerAngle = wheels[1]->steerAngle = 15;
    RunSeconds(1);
    EXPECT_NEAR(YawOf(car.Velocity()), 45, 10);

    SetAll(&WheelCollider::brakeTorque, 350);
    RunSeconds(1.5f);
    EXPECT_LT(Length(car.Velocity()), 0.05f);
}

TEST_F(WheelColliderTest, ALaterPeakOfGripMakesItSlideFurther) {
    const auto slide = [this](float extremumSlip) {
        for (WheelCollider* wheel : wheels) wheel->sidewaysFriction.extremumSlip = extremumSlip;
        // Each slide starts from x = 0, so the x returned is the sideways distance.
        car.GetTransform().SetPose({0, 0.6f, -40}, {});
        car.SetVelocity({4, 0, 15});
        RunSeconds(2);
        return car.Position().x;
    };
    EXPECT_GT(slide(1), 3 * slide(0.2f));
}

}  // namespace
}  // namespace Rubbleyard
