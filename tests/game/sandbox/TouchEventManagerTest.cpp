/*
 * Records what the gesture component reports as one line of text, so that a single comparison
 * checks the events, their order and their finger. Down and Up place a finger at a position equal
 * to its number, which makes "up2@1" mean that the second-point release came with finger 1. Both
 * run frames after the input, since the component has to see each change before the next one.
 */
#include "game/sandbox/TouchEventManager.h"
#include "support/WorldTest.h"

namespace Rubbleyard {

namespace {

class TouchEventManagerTest : public WorldTest {
protected:
    TouchEventManagerTest() {
        // The name is copied into the handler, because the parameter is gone by the time the event
        // fires.
        const auto note = [this](Event<Vec2>& event, std::string name) {
            event.Add(gestures, [this, name](Vec2 at) { heard += fmt::format("{}@{} ", name, at.x); });
        };
        note(gestures.FirstPointDown, "down");
        note(gestures.FirstPointUp, "up");
        note(gestures.FirstPointSingleClick, "tap");
        note(gestures.SecondPointDown, "down2");
        note(gestures.SecondPointUp, "up2");
        gestures.SingleCancel.Add(gestures, [this] { heard += "cancel "; });
    }

    void Down(int finger, float seconds = Time::PhysicsStep) {
        input.FingerDown(finger, Vec2(static_cast<float>(finger)));
        RunSeconds(seconds);
    }
    void Up(int finger) {
        input.FingerUp(finger, Vec2(static_cast<float>(finger)));
        RunFrames();
    }

    Input& input = Use<Input>();
    TouchEventManager& gestures = SceneObject::Create("touch").Add<TouchEventManager>();
    std::string heard;
};

TEST_F(TouchEventManagerTest, AShortPressTapsBeforeItReleasesAndALongOneCancels) {
    // 0.14 seconds still make a tap and 0.2 seconds a cancel, so the limit for a press lies
    // between them.
    Down(1, 0.14f);
    Up(1);
    Down(2, 0.2f);
    Up(2);
    EXPECT_EQ(heard, "down@1 tap@1 up@1 down@2 cancel up@2 ");
}

TEST_F(TouchEventManagerTest, FingersLiftedAFrameApartReportTheSecondTwice) {
    Down(1, 0.2f);
    Down(2);
    EXPECT_TRUE(gestures.secondHolding);
    Up(2);
    Up(1);
    // Finger 1 goes up last and yields both "up2@1" and "up@1", so a listener must expect the
    // second release twice.
    EXPECT_EQ(heard, "down@1 cancel down2@2 up2@2 up2@1 up@1 ");
    EXPECT_FALSE(gestures.secondHolding);
}

TEST_F(TouchEventManagerTest, AForcedTapIsLogged) {
    gestures.ForceSingleClick({100, 200});
    EXPECT_EQ(heard, "tap@100 ");
    EXPECT_EQ(log.Count("ForceSingleClick(100.00, 200.00)"), 1);
}

}  // namespace

}  // namespace Rubbleyard
