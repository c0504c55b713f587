/*
 * Steps a world without a window by fixed physics steps and compares vectors by distance. Each
 * test ends by comparing the failures nobody caught with the number it expected.
 */
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

class NearMatcher {
public:
    using is_gtest_matcher = void;

    NearMatcher(const Vec3& point, float distance) : expected(point), tolerance(distance) {}

    bool MatchAndExplain(const Vec3& actual, std::ostream* out) const {
        // GoogleTest may pass no stream when it wants only the answer.
        if (out) *out << "which is " << Describe(actual);
        return Distance(actual, expected) <= tolerance;
    }
    void DescribeTo(std::ostream* out) const { *out << "is within " << tolerance << " of " << Describe(expected); }
    void DescribeNegationTo(std::ostream* out) const { *out << "is away from " << Describe(expected); }

private:
    static std::string Describe(const Vec3& v) { return fmt::format("({}, {}, {})", v.x, v.y, v.z); }

    Vec3 expected;
    float tolerance;
};

}  // namespace

void WorldTest::TearDown() {
    // The count must match exactly, so an expected failure that does not occur also fails the
    // test.
    EXPECT_THAT(world.UncaughtFailures(), testing::SizeIs(expectedFailures));
}

void WorldTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) world.RunFrame(Time::PhysicsStep);
}

void WorldTest::RunSeconds(float seconds) {
    // Rounded, since a quotient just under a whole number would otherwise lose a frame.
    RunFrames(static_cast<int>(std::lround(seconds / Time::PhysicsStep)));
}

testing::Matcher<Vec3> IsNear(const Vec3& expected, float tolerance) {
    return NearMatcher(expected, tolerance);
}

}  // namespace Rubbleyard
