#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Rubbleyard {

/// A fresh world with no window, in which a frame is one physics step. An uncaught failure fails the test.
class WorldTest : public testing::Test {
protected:
    void TearDown() override;

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    LogCapture log;
    World world;
    std::size_t expectedFailures = 0;
};

/// Matches a vector within `tolerance` of `expected`.
testing::Matcher<Vec3> IsNear(const Vec3& expected, float tolerance = 1e-4f);

}  // namespace Rubbleyard
