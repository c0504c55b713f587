/*
 * Paints user interface into a small capture and compares the colours at chosen points. ColorsAt
 * reads its points from a single picture and turns them into letters, so that one short string
 * describes the result. Points and boxes are both in canvas units from the middle, which the
 * canvas frame converts to pixels.
 */
#include "engine/host/ScreenCapture.h"
#include "engine/render/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

class Cutout final : public UiImage {
    StencilTest GetStencilTest() const override { return StencilTest::OutsideMask; }
};

class UiPainterTest : public WorldTest {
protected:
    UiPainterTest() { Use<Display>().SetWindowSize(capture.Size()); }

    template <class Image = UiImage>
    static Image& AddImage(SceneObject& parent, const Vec2& center, float side, const Color& color) {
        Image& image = SetBox(parent.AddChild("image"), UiBox::At(Anchor::Center, center, Vec2(side))).Add<Image>();
        image.color = color;
        return image;
    }

    /// The colour at each point, given in canvas units from the middle, as one of "krgybmcw".
    std::string ColorsAt(const std::vector<Vec2>& points) {
        const ScreenPicture picture = capture.Take();
        std::string letters;
        for (const Vec2& point : points) {
            const Color32 pixel = picture.At(Canvas::ScreenFrame().ToScreen(point));
            // Red, green and blue count 1, 2 and 4, so yellow is index 3 and white is 7.
            letters += "krgybmcw"[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
        }
        return letters;
    }

    ScreenCapture capture{{320, 180}};
    SceneObject& canvas = SceneObject::Create("canvas").Add<Canvas>().Object();
};

TEST_F(UiPainterTest, FillsRunFromTheLeftFromTheBottomAndClockwise) {
    UiImage& image = AddImage(canvas, {}, 400, Color::White);
    const std::vector<Vec2> clockwise{{50, 150}, {150, -50}, {50, -150}, {-50, -150}, {-150, 50}, {-50, 150}};
    // Fills 120 of 400 units, up to x = -80, which takes in just (-150, 50). Filled vertically, it
    // reaches up to y = -80 instead.
    image.SetFill(0.3f);
    EXPECT_EQ(ColorsAt(clockwise), "kkkkwk");
    image.fillMethod = FillMethod::Vertical;
    EXPECT_EQ(ColorsAt(clockwise), "kkwwkk");
    image.fillMethod = FillMethod::Radial;
    // 144 degrees clockwise from the top. The points lie at about 18, 108, 162, 198, 288 and 342
    // degrees, so two are covered; at 0.9 the limit is 324 and five are.
    image.SetFill(0.4f);
    EXPECT_EQ(ColorsAt(clockwise), "wwkkkk");
    image.SetFill(0.9f);
    EXPECT_EQ(ColorsAt(clockwise), "wwwwwk");
}

TEST_F(UiPainterTest, AMaskConfinesByItsShapeAndLeavesNoTrace) {
    UiImage& disc = AddImage(canvas, {}, 400, Color::White);
    disc.sprite = Sprite::Circle();
    disc.Object().Add<UiMask>();
    AddImage<Cutout>(disc.Object(), {}, 600, Color::Hex(0x0000ff));
    AddImage(disc.Object(), {-300, 0}, 500, Color::Hex(0xff0000));

    SceneObject& later = AddImage(canvas, {200, 0}, 100, Color::White).Object();
    later.Add<UiMask>();
    AddImage(later, {}, 2000, Color::Hex(0x00ff00));
    // The white disc itself is not painted, red stays within its circle and blue outside. The last
    // two points lie within and beyond the disc, yet both are green, so the first mask no longer
    // counts.
    EXPECT_EQ(ColorsAt({{0, 0}, {-150, 0}, {-180, 180}, {-400, 0}, {170, 0}, {230, 0}}), "krbkgg");
}

}  // namespace
}  // namespace Rubbleyard
