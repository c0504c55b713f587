/*
 * Feeds finger events in by hand and compares the touches that the following frames show. A
 * finger's down and up take a frame each even if they arrive together, while moves within a frame
 * merge into one.
 */
#include "engine/input/Input.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum TouchPhase;

class InputTest : public WorldTest {
protected:
    std::vector<Touch> NextTouches() {
        RunFrames();
        return {input.Touches().begin(), input.Touches().end()};
    }

    Input& input = Use<Input>();
};

TEST_F(InputTest, TapsThatArriveInOneFrameAreSpreadOverSeveral) {
    for (const float x : {10.0f, 50.0f}) {
        input.FingerDown(7, {x, 0});
        input.FingerUp(7, {x, 3});
    }
    for (const float x : {10.0f, 50.0f}) {
        EXPECT_THAT(NextTouches(), ElementsAre(FieldsAre(0, Began, Vec2(x, 0), Vec2())));
        EXPECT_THAT(NextTouches(), ElementsAre(FieldsAre(0, Ended, Vec2(x, 3), Vec2(0, 3))));
    }
    EXPECT_THAT(NextTouches(), IsEmpty());
    // The pointer stays where the last touch ended.
    EXPECT_EQ(input.PointerPosition(), Vec2(50, 3));
}

TEST_F(InputTest, MovesAddUpAndIdsAreReused) {
    input.FingerDown(7, {0, 0});
    input.FingerDown(8, {100, 0});
    // Finger 9 is not down yet, so its move makes no touch.
    input.FingerMove(9, {5, 5});
    RunFrames();
    input.FingerCancel(7);
    input.FingerMove(8, {101, 0});
    input.FingerMove(8, {104, 2});
    EXPECT_THAT(NextTouches(),
                ElementsAre(FieldsAre(0, Cancelled, Vec2(), Vec2()), FieldsAre(1, Moved, Vec2(104, 2), Vec2(4, 2))));

    // Finger 7's cancelled touch has freed id 0, which finger 9 now gets, though it is listed
    // after the older touch.
    input.FingerDown(9, {5, 5});
    EXPECT_THAT(NextTouches(),
                ElementsAre(FieldsAre(1, Stationary, Vec2(104, 2), Vec2()), FieldsAre(0, Began, Vec2(5, 5), Vec2())));
}

}  // namespace
}  // namespace Rubbleyard
