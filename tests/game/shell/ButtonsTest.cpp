/*
 * Tests the controls of the shell with simulated touches in the middle of the window, where the
 * fixture puts a box of 100 by 100 units. Each test adds its own component to that box, presses
 * and lifts finger 0, and runs frames so that the event reaches its handlers.
 */
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/UiButton.h"
#include "game/player/UserControllerInterface.h"
#include "game/shell/UIDragger.h"
#include "game/shell/UISelectedButtton.h"
#include "support/WorldTest.h"

namespace Rubbleyard {

namespace {

class ButtonsTest : public WorldTest {
protected:
    ButtonsTest() {
        // Half of this size is Middle, so a touch there meets the centred control.
        Use<Display>().SetWindowSize({2560, 1440});
        canvas.Add<Canvas>();
        SetBox(control, UiBox::Centered(Vec2(100))).Add<UiImage>();
    }

    static constexpr Vec2 Middle{1280, 720};
    Input& input = Use<Input>();
    SceneObject& canvas = SceneObject::Create("canvas");
    SceneObject& control = canvas.AddChild("control");
};

TEST_F(ButtonsTest, AClickRunsTheCallbackThenTheBoundActionsAndSelectsNothing) {
    control.Add<UiButton>();
    auto& button = control.Add<UISelectedButtonScaled>();
    button.selected = Sprite::Circle();
    std::string order;
    button.onClick.Add(button, [&] { order += "bound "; });
    button.SetupButton([&] { order += "callback "; });
    // An empty callback does not replace the one set before: the click still reports "callback"
    // once.
    button.SetupButton({});
    input.FingerDown(0, Middle);
    input.FingerUp(0, Middle);
    RunFrames(2);
    EXPECT_EQ(order, "callback bound ");
    EXPECT_FALSE(button.isOn);

    button.SetSelected();
    // Gives the change of scale time to reach 1.1 before it is checked.
    RunSeconds(0.2f);
    EXPECT_EQ(control.Require<UiImage>().sprite, button.selected);
    EXPECT_THAT(control.GetTransform().LocalScale(), IsNear(Vec3(1.1f)));
}

TEST_F(ButtonsTest, AnEventSenderWorksAFlightPanelOnlyWhileThatShowsIt) {
    auto& panel = canvas.Add<FreeMovementController>();
    panel.throwWeaponeButton = control.Add<UiButton>();
    panel.attackButton = canvas.AddChild("attack").Add<UiButton>();
    // The sender calls the panel directly and shares its object with the panel's own throw button.
    // The second of the three clicks falls while the panel has that button disabled, which leaves
    // two throws.
    control.Add<EventSender>().onClick.Add(panel, &UserControllerInterface::Throw);
    int throws = 0;
    panel.m_throw.Add(panel, [&] { ++throws; });
    for (const bool enabled : {true, false, true}) {
        enabled ? panel.EnableWp() : panel.DisableWp();
        input.FingerDown(0, Middle);
        input.FingerUp(0, Middle);
        RunFrames(2);
    }
    EXPECT_EQ(throws, 2);
}

TEST_F(ButtonsTest, ADraggedElementStaysUnderTheFingerAndSpringsBack) {
    control.Add<UIDragger>();
    input.FingerDown(0, Middle);
    // The press needs a frame of its own, so that the drag starts from Middle and not from the
    // moved position.
    RunFrames();
    input.FingerMove(0, Middle + Vec2(60, 20));
    RunFrames();
    // The finger moved by 60 and 20 pixels but the element by 30 and 10 units, as one canvas unit
    // covers two pixels at this window size.
    EXPECT_THAT(control.GetTransform().LocalPosition(), IsNear({30, 10, 0}));
    input.FingerUp(0, Middle);
    RunFrames();
    EXPECT_THAT(control.GetTransform().LocalPosition(), IsNear({}));
}

}  // namespace

}  // namespace Rubbleyard
