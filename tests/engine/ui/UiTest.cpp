/*
 * Drives the user interface with simulated fingers, keys and mouse, and checks what the controls
 * report. Buttons made by the fixture append a word for each event to one string. Stroke plays a
 * finger's way from touch to lift, running frames in between because input takes effect as frames
 * run, then returns that string and empties it. Middle is the centre of the window in the tests
 * that do not resize it.
 */
#include "engine/render/Display.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle{640, 360};

// Appears where the surrounding mask does not, and takes pointers there too.
class Cutout final : public UiImage {
    StencilTest GetStencilTest() const override { return StencilTest::OutsideMask; }
};

/// A surface that a finger slides, as a list of buttons would be.
class Sheet final : public Component, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override { travel += event.delta; }

    Vec2 travel;
};

class UiTest : public WorldTest {
protected:
    template <class Image = UiImage>
    static SceneObject& AddImage(SceneObject& parent, const UiBox& box) {
        return SetBox(parent.AddChild("image"), box).Add<Image>().Object();
    }

    /// Its events go to `events`.
    SceneObject& AddButton(SceneObject& parent, const UiBox& box = UiBox::Centered({100, 100})) {
        UiButton& button = AddImage(parent, box).Add<UiButton>();
        button.onPress.Add(button, [this] { events += "press "; });
        button.onRelease.Add(button, [this] { events += "release "; });
        button.onClick.Add(button, [this] { events += "click "; });
        return button.Object();
    }

    /// The events of one finger's way.
    std::string Stroke(const Vec2& from, const Vec2& to) {
        input.FingerDown(0, from);
        input.FingerMove(0, to);
        // Gives the touch and the move time to be handled before the finger lifts.
        RunFrames(2);
        input.FingerUp(0, to);
        RunFrames();
        return std::exchange(events, {});
    }

    SceneObject& canvas = SceneObject::Create("canvas").Add<Canvas>().Object();
    Input& input = Use<Input>();
    UiSystem& ui = Use<UiSystem>();
    std::string events;
};

TEST_F(UiTest, RectanglesFollowAnchorsTransformsAndTheScreen) {
    SceneObject& panel = AddImage(canvas, UiBox::Inside(Anchor::TopRight, {10, 20}, {200, 100}));
    SceneObject& strip = AddImage(panel, UiBox::Row(10, 20, 5));
    // At 1440 pixels for 720 units the scale is 2. The panel's centre is 10 + 100 units from the
    // right, 3360 - 220 = 3140, and 20 + 50 from the top, 1440 - 140 = 1300.
    Use<Display>().SetWindowSize({3360, 1440});
    EXPECT_EQ(FrameOf(panel).center, Vec2(3140, 1300));
    EXPECT_EQ(FrameOf(strip).center, Vec2(3140, 1360));
    // Unlike the centre, the size is in canvas units: 200 less 5 at either end.
    EXPECT_EQ(FrameOf(strip).size, Vec2(190, 20));

    panel.GetTransform().SetLocalScale(Vec3(2));
    panel.GetTransform().Rotate(Axis::Forward, 90);
    // The strip's centre was 60 pixels above the panel's; doubled and turned a quarter to the
    // left, that becomes 120 to the left.
    EXPECT_THAT(Vec3(FrameOf(strip).center, 0), IsNear({3020, 1300, 0}, 0.01f));
    // Now upright, the strip is 760 pixels tall and 80 wide, from y = 920 to 1680 and x = 2980 to
    // 3060.
    EXPECT_TRUE(FrameOf(strip).Contains({3020, 1000}));
    EXPECT_FALSE(FrameOf(strip).Contains({3140, 1300}));
}

TEST_F(UiTest, ARaycastGivesWhatTakesPointersTopmostFirst) {
    Canvas& front = SceneObject::Create("front").Add<Canvas>();
    // Puts this canvas on top although the other is made later.
    front.sortOrder = 1;
    SceneObject& mask = AddImage(front.Object(), UiBox::Centered({50, 50})).Add<UiMask>().Object();
    mask.Require<UiImage>().takesPointers = false;
    SceneObject& inside = AddImage(mask, UiBox::Centered({400, 400}));
    SceneObject& outside = AddImage<Cutout>(mask, UiBox::Centered({400, 400}));
    SceneObject& parent = AddImage(SceneObject::Create("late").Add<Canvas>().Object(), UiBox::Fill());
    SceneObject& child = AddImage(parent, UiBox::Fill());
    AddImage(parent, UiBox::Fill()).Hide();

    // In the middle the mask lets the inner image through and shuts out the cutout. A child comes
    // before its parent, and the hidden sibling is left out.
    EXPECT_THAT(ui.Raycast(Middle), ElementsAre(&inside, &child, &parent));
    parent.Add<CanvasGroup>().takesPointers = false;
    // 100 off on both axes is beyond the 50 wide mask but within its 400 wide images, so now the
    // cutout is hit. The group silences the child along with the parent.
    EXPECT_THAT(ui.Raycast(Middle + 100.0f), ElementsAre(&outside));
}

TEST_F(UiTest, AClickNeedsTheFingerToComeAndGoOnTheButton) {
    // The small image lies on top of the button, which must still get the touches that land on it.
    AddImage(AddButton(canvas), UiBox::Centered({10, 10}));
    EXPECT_EQ(Stroke(Middle, Middle + 40.0f), "press release click ");
    // The button reaches 50 from its middle, so 40 ends on it and 60 does not.
    EXPECT_EQ(Stroke(Middle, Middle + 60.0f), "press release ");
    EXPECT_EQ(Stroke(Middle + 60.0f, Middle), "");

    input.FingerDown(0, Middle);
    // The button is released, as it must not stay down, but a cancelled finger does not click.
    input.FingerCancel(0);
    RunFrames(2);
    EXPECT_EQ(events, "press release ");
}

TEST_F(UiTest, AButtonThatHidesItselfStillGetsItsReleaseAndStillCoveredTheFinger) {
    SceneObject& button = AddButton(canvas);
    button.Require<UiButton>().onClick.Add(button, &SceneObject::Hide);
    Stroke(Middle, Middle);
    // The click has hidden the button by now, yet the touch that ended on it still counts as being
    // over the interface.
    EXPECT_TRUE(ui.IsOverUi(input.Touches()[0].id));

    button.Show();
    // Hidden by the press itself, the button gets its release but no click.
    button.Require<UiButton>().onPress.Add(button, &SceneObject::Hide);
    EXPECT_EQ(Stroke(Middle, Middle), "press release ");
}

TEST_F(UiTest, SlidingWhatHoldsAButtonTakesThePressOverButAWobbleStillClicks) {
    Sheet& sheet = AddImage(canvas, UiBox::Centered({400, 400})).Add<Sheet>();
    AddButton(sheet.Object());

    EXPECT_EQ(Stroke(Middle, Middle + Vec2(0, 5)), "press release click ");
    EXPECT_EQ(sheet.travel, Vec2(0));
    // 30 is still on the button, so the click is lost to the drag and not to distance. The sheet
    // gets the whole way, including the part before the drag was told from a wobble.
    EXPECT_EQ(Stroke(Middle, Middle + Vec2(0, 30)), "press release ");
    EXPECT_EQ(sheet.travel, Vec2(0, 30));
}

TEST_F(UiTest, KeysHoldControlsBehindTheMousesTwoFingers) {
    Joystick& stick = AddImage(canvas, UiBox::At(Anchor::Left, {150, 0}, {200, 200})).Add<Joystick>();
    stick.keys = {{Key::W, Key::A, Key::S, Key::D}};
    DesktopTouch& desktop = Use<DesktopTouch>();
    desktop.KeyDown(Key::W);
    desktop.KeyDown(Key::A);
    desktop.MouseDown(MouseButton::Right, {900, 100});
    RunFrames(2);
    EXPECT_THAT(Vec3(stick.Direction(), 0), IsNear(Normalized(Vec3(-1, 1, 0))));
    // Two keys of one stick share one finger, and the right button on its own adds none.
    EXPECT_EQ(input.Touches().size(), 1);

    desktop.MouseDown(MouseButton::Left, {900, 100});
    desktop.MouseDown(MouseButton::Right, {900, 100});
    desktop.MouseMove({910, 100});
    RunFrames(2);
    // The mouse's finger comes first, then one in the middle of the screen, and the key's finger
    // last although it began earlier.
    ASSERT_EQ(input.Touches().size(), 3);
    EXPECT_EQ(input.Touches()[0].position, Vec2(910, 100));
    EXPECT_EQ(input.Touches()[1].position, Middle);
    EXPECT_EQ(input.Touches()[2].delta, Vec2(10, 0)) << "a key's finger can steer the view too";

    desktop.ReleaseAll();
    RunFrames(2);
    EXPECT_THAT(input.Touches(), IsEmpty());
    EXPECT_EQ(stick.Direction(), Vec2());
}

TEST_F(UiTest, AKeyNeverPressesWhatCoversItsControl) {
    AddButton(canvas).Add<KeyBinding>().keys = {Key::F};
    // The key goes down and up before a frame has run, and the strike must still give a full
    // press.
    const auto strike = [this] {
        Use<DesktopTouch>().KeyDown(Key::F);
        Use<DesktopTouch>().KeyUp(Key::F);
        RunFrames(3);
        return std::exchange(events, {});
    };
    EXPECT_EQ(strike(), "press release click ");
    AddButton(canvas, UiBox::Fill());
    // Both buttons write to the same string, so an empty one means that neither the covered button
    // nor its cover was pressed.
    EXPECT_EQ(strike(), "");
}

TEST_F(UiTest, TextWrapsBetweenWordsAndShrinksOnlyWhenItMust) {
    UiText& label = canvas.Add<UiText>();
    label.text = "wide words\nwrap ←";
    label.wrap = true;
    label.alignment = Anchor::TopLeft;
    const auto lineStarts = [&](const Vec2& size) {
        std::u32string starts;
        // Pen positions count from the middle of the box, so in this left-aligned text a glyph at
        // -size.x / 2 starts a line.
        for (const PlacedGlyph& glyph : LayOutText(label, size).glyphs) {
            if (std::abs(glyph.pen.x + size.x / 2) < 0.01f) starts += glyph.character;
        }
        return starts;
    };
    EXPECT_EQ(lineStarts({300, 200}), U"ww");
    // Too narrow for two words side by side, so each takes its own line. The height of 200 holds
    // all four without shrinking.
    EXPECT_EQ(lineStarts({72, 200}), U"www←");
    EXPECT_EQ(LayOutText(label, {72, 200}).fontSize, label.fontSize);
    // Wide enough for two lines, but 40 is too low for them at full size.
    EXPECT_LT(LayOutText(label, {300, 40}).fontSize, 18);
}

}  // namespace
}  // namespace Rubbleyard
