/*
 * Measures what is on the screen and fails a test whose layout is untidy. Look and LookAtLabels
 * save a picture and then turn the frames of controls and labels into rectangles in window pixels,
 * cut down by the masks above them, to compare with the window, the banner's place and each other.
 * The checks are expectations that don't stop the test, so one run can report several faults and
 * still go on to the next screen. The tests at the end walk through the home menu, its windows and
 * the demos.
 */
#include "play/ScreensTest.h"

#include "content/ui/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"
#include "services/local/LocalSdks.h"

namespace Rubbleyard {
namespace {

/// Rounding of the layout, in pixels.
constexpr float Slack = 0.5f;
/// A label may shrink its text this far to fit, and no further.
constexpr float LeastTextShare = 0.8f;
/// The one control that belongs in the banner's place.
constexpr std::string_view BannerAd = "Banner ad/";

// A rectangle in window pixels with its sides along the axes. Where masks have cut everything
// away, min can lie beyond max.
struct Area {
    Vec2 min;
    Vec2 max;

    // Edges that touch, or cross by up to Slack, don't count. Beside a control that ends at x =
    // 100, one that starts at 99.6 is clear and one that starts at 99 overlaps.
    bool Overlaps(const Area& other) const {
        return min.x < other.max.x - Slack && other.min.x < max.x - Slack && min.y < other.max.y - Slack &&
               other.min.y < max.y - Slack;
    }
    bool IsOnScreen() const {
        const Vec2 screen = Use<Display>().WindowSize();
        return min.x >= -Slack && min.y >= -Slack && max.x <= screen.x + Slack && max.y <= screen.y + Slack;
    }
};

Area AreaOf(const UiFrame& frame) {
    // The bounds start inside out, so the first corner replaces both. Taking all four corners
    // gives an enclosing box even for a frame that is turned.
    Area area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec2 point = frame.ToScreen(frame.size / 2.0f * corner);
        area.min = glm::min(area.min, point);
        area.max = glm::max(area.max, point);
    }
    return area;
}

Area BannerArea() {
    const Vec2 screen = Use<Display>().WindowSize();
    // The theme gives the size in canvas units, and the scale factor turns it into pixels.
    const Vec2 banner = Theme::BannerSize * Canvas::ScaleFactor();
    return {{(screen.x - banner.x) / 2, screen.y - banner.y}, {(screen.x + banner.x) / 2, screen.y}};
}

/// The part that is not cut off by a mask above it, such as that of a row which slides.
Area VisibleArea(const SceneObject& object) {
    // Intersects the frame with that of each masked ancestor. The search starts at the parent, so
    // a mask on the object itself doesn't count.
    Area area = AreaOf(FrameOf(object));
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (!above->Get<UiMask>()) continue;
        const Area window = AreaOf(FrameOf(*above));
        area = {glm::max(area.min, window.min), glm::min(area.max, window.max)};
    }
    return area;
}

void ExpectTidyControls() {
    // The banner's place is taken from the start, whether or not an ad is showing. Each control is
    // then compared with those before it, which covers every pair once.
    std::vector<std::pair<std::string, Area>> taken{{"the banner", BannerArea()}};
    for (const SceneObject* control : ReachableControls()) {
        if (PathOf(*control).starts_with(BannerAd)) continue;
        const UiFrame frame = FrameOf(*control);
        const Area area = VisibleArea(*control);
        // The least size is asked only of a control that no mask cuts. Exact comparison works
        // here, as an uncut area keeps the very numbers that AreaOf gave.
        if (area.max - area.min == AreaOf(frame).max - AreaOf(frame).min) {
            EXPECT_GE(std::min(frame.size.x, frame.size.y), 0.09f * Canvas::Height) << PathOf(*control);
        }
        EXPECT_TRUE(area.IsOnScreen()) << PathOf(*control) << " leaves the screen";
        for (const auto& [name, other] : taken) {
            EXPECT_FALSE(area.Overlaps(other)) << PathOf(*control) << " overlaps " << name;
        }
        taken.emplace_back(PathOf(*control), area);
    }
}

void ExpectTidyLabels() {
    for (const SceneObject* object : ShownLabels()) {
        const auto& label = object->Require<UiText>();
        const UiFrame frame = FrameOf(*object);
        const Area area = VisibleArea(*object);
        // A label that a mask hides wholly has nothing to check. One from y = 300 to 340 under a
        // mask that ends at 280 gets min 300 and max 280.
        if (area.min.x >= area.max.x || area.min.y >= area.max.y) continue;
        EXPECT_TRUE(area.IsOnScreen()) << PathOf(*object) << " leaves the screen";
        // A label set at size 30 may be laid out at 24, but not at 23.
        EXPECT_GE(LayOutText(label, frame.size).fontSize, LeastTextShare * label.fontSize)
            << PathOf(*object) << " squeezes \"" << label.text << "\"";
    }
}

}  // namespace

void Screens::Look(const std::string& name) {
    Save(name);
    ExpectTidyControls();
    ExpectTidyLabels();
}

void Screens::LookAtLabels(const std::string& name) {
    Save(name);
    ExpectTidyLabels();
}

void Screens::Save(const std::string& name) {
    SCOPED_TRACE(name);
    Screenshot(fmt::format("screens-{}x{}-{}", GetParam().x, GetParam().y, name));
}

RunDesc Screens::WithAds(RunDesc desc, bool askConsent) const {
    desc.ads = true;
    // Marks the consent form as answered and leaves the caller's other preferences as they are.
    if (!askConsent) desc.preferences[std::string(ConsentKey)] = 1;
    return Sized(std::move(desc));
}

// GoogleTest accepts only letters, digits and underscores in such names, hence "1024x768" with a
// plain x.
std::string SizeName(const testing::TestParamInfo<Int2>& size) {
    return fmt::format("{}x{}", size.param.x, size.param.y);
}

namespace {

TEST_P(Screens, TheOpeningTheHomeMenuAndItsWindows) {
    Start(WithAds({}, true));
    WaitFor("Consent");
    Look("consent");
    Tap("Do not consent");
    WaitFor("App-open ad/Close ad");
    Look("app-open-ad");
    Tap("Close ad");
    WaitUntil([] { return IsVisible("Native ad"); }, 6);
    Wait(1);
    Look("loading-native-ad");

    WaitFor("Town");
    ASSERT_TRUE(IsVisible("Banner ad"));
    Look("home-maps");
    Tap("Demos");
    Look("home-demos");
    Tap("Help");
    Look("home-help");

    Press("Settings");
    WaitFor("Modals/Close");
    Look("settings");
    Tap("Modals/Picture");
    WaitFor("Resolution");
    Look("picture-options");
    Press("Anti-aliasing");
    LookAtLabels("picture-options-choice");
    Tap("Popup/Off");
    CloseWindow();
}

TEST_P(Screens, TheDemos) {
    Start(Sized({.scene = Scenes::Home}));
    Press("Demos");
    Press("Voxel demo");
    Arrive(Scenes::VoxelDemo);
    Wait(1);
    Look("voxel-demo");
    Tap("Home");
    Arrive(Scenes::Home);
    Press("Demos");
    Press("Blade demo");
    Arrive(Scenes::BladeDemo);
    Wait(1);
    Look("blade-demo");
    Press("Hit");
    Wait(0.5f);
    Look("blade-demo-hit");
}

// These sizes also apply to the tests of Screens in other source files, since GoogleTest joins
// them by suite.
INSTANTIATE_TEST_SUITE_P(WideAndSquare, Screens, testing::Values(Int2(2400, 1080), Int2(1024, 768)), SizeName);

}  // namespace
}  // namespace Rubbleyard
