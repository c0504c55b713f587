/*
 * Pins down the conventions for rotations: angles are in degrees, and a positive pitch turns
 * forward to down, a positive yaw to the right.
 */
#include "engine/math/Quat.h"
#include "support/WorldTest.h"

namespace Rubbleyard {

TEST(Quat, FollowsTheAxisConventions) {
    EXPECT_THAT(Quat::Euler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
    EXPECT_THAT(Quat::Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Quat::Euler(-90, 0, 0) * Vec3(1, 2, 3), IsNear({1, 3, -2}));
    // Roll comes first and yaw last.
    EXPECT_THAT(Quat::Euler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
    EXPECT_FLOAT_EQ(YawOf(Axis::Right), 90);
}

TEST(Quat, ReadsAnglesBackWithinOneTurn) {
    // Negative angles come back a turn higher: -30 as 330 and -100 as 260.
    EXPECT_THAT(Quat::Euler(-30, -100, 20).EulerAngles(), IsNear({330, 260, 20}, 0.01f));
    // Looking straight down, yaw and roll turn about the same line, so the split between them has
    // to be settled: roll reads 0.
    EXPECT_THAT(Quat::Euler(90, 40, 0).EulerAngles(), IsNear({90, 40, 0}, 0.01f));
    EXPECT_THAT(Quat::Euler(0, 123, 0).EulerAngles(), IsNear({0, 123, 0}, 0.01f));
}

TEST(Quat, LooksAlongAnyDirection) {
    for (const Vec3& direction : {Vec3(1, 2, -3), Axis::Up, Axis::Down, Axis::Back}) {
        EXPECT_THAT(Quat::LookAlong(direction) * Axis::Forward, IsNear(Normalized(direction)));
    }
    EXPECT_NEAR((Quat::LookAlong({1, 2, -3}) * Axis::Right).y, 0, 1e-5);
    // No direction gives no rotation.
    EXPECT_EQ(Quat::LookAlong({}), Quat::Identity);
    EXPECT_THAT(Quat::Between(Axis::Up, Axis::Down) * Axis::Up, IsNear(Axis::Down));
}

}  // namespace Rubbleyard
