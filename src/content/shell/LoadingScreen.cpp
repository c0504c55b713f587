/*
 * Builds the loading canvas and the start of the splash scene. Two screens, hidden at first, share
 * one progress bar whose visibility follows theirs frame by frame, and their contents draw aside
 * while a native advertisement is up. `BuildSplashScene` sets a component waiting on the
 * `isLoadingOpen` flag of the one `Loading`, so a `Loading` has to exist by the time that scene
 * updates. When the flag falls, control passes to `SplashScene::LoadConfigDone`.
 */
#include "content/shell/LoadingScreen.h"

#include "content/shell/Shell.h"
#include "content/ui/Widgets.h"
#include "content/voxels/ModelLibrary.h"
#include "game/ads/AdManager.h"
#include "game/ads/GoogleAdMob.h"
#include "game/shell/RotateAsynce.h"
#include "game/shell/SplashScene.h"

namespace Rubbleyard {
namespace {

/// Shows the bar that the two screens share while either of them is up.
class SharedBar final : public Component {
public:
    Ref<SceneObject> bar;

    void OnLateUpdate() override {
        const Loading& loading = Require<Loading>();
        bar->SetShown(loading.loader->IsShown() || loading.openLoadObject->IsShown());
    }
};

/// Moves its object into the right half of the screen while the native advertisement has the left.
class RoomForAd final : public Component {
public:
    // Both values are set anew each frame from the advertisement's state, so the full layout
    // returns by itself once it is gone. While the screen is shared, the left anchor goes to the
    // middle, and the 600 wide bar is drawn 0.72 * 600 = 432 wide.
    void OnLateUpdate() override {
        constexpr float NarrowScale = 0.72f;
        const bool shares = AdManager::Instance()->admobMediation->loadingNativeOverlayAdHandle->IsShown();
        Require<UiRect>().anchorMin.x = shares ? 0.5f : 0;
        GetTransform().SetLocalScale(Vec3(shares ? NarrowScale : 1));
    }
};

SceneObject& AddContent(SceneObject& parent, std::string name) {
    return Ui::AddGroup(parent, std::move(name)).Add<RoomForAd>().Object();
}

/// Lets the opening bar end first, so that it and the first load never write the bar at once.
class HandOff final : public Component {
public:
    void OnUpdate() override {
        if (Loading::Instance()->isLoadingOpen) return;
        // Disabled before the call, so that no later update calls `LoadConfigDone` a second time.
        SetEnabled(false);
        Require<SplashScene>().LoadConfigDone();
    }
};

SceneObject& AddScreen(SceneObject& canvas, std::string name) {
    const Sprite dusk = Sprite::Box().Graded(Color::Hex(0x2f4670), Color::Hex(0x131a28));
    SceneObject& screen = Ui::AddGroup(canvas, std::move(name));
    screen.Add<UiImage>().sprite = dusk;
    SceneObject& title = AddContent(screen, "Title");
    Ui::AddImage(title, "Logo", UiBox::Row(75, 230), IconOf("Logo"));
    Ui::AddLabel(title, "Motto", UiBox::At(Anchor::Top, {0, -325}, {600, 40}),
                 {.text = "Everything breaks.", .size = 28, .color = Theme::TextMuted});
    screen.Hide();
    return screen;
}

void AddSpinner(SceneObject& screen) {
    UiImage& arc = Ui::AddImage(screen, "Spinner", UiBox::At(Anchor::Bottom, {284, 92}, Vec2(30)), Sprite::Ring(4));
    arc.fillMethod = FillMethod::Radial;
    // An arc of 72% leaves a gap in the ring; a full ring would look still while it turns.
    arc.SetFill(0.72f);
    arc.Object().Add<RotateAsynce>();
}

}  // namespace

void CreateLoading(bool withOpeningBar) {
    const Template<Loading> source("Loading", [](SceneObject& root) -> Loading& {
        Loading& loading = Ui::MakeCanvas(root, Theme::Order::Loading).Add<Loading>();
        loading.openLoadObject = AddScreen(root, "Opening");
        loading.loader = AddScreen(root, "Loader");
        AddSpinner(AddContent(*loading.loader, "Activity"));

        // The bar hangs beside the two screens and not inside one, since hiding that one would
        // take the bar away from the other.
        SceneObject& bar = AddContent(root, "Progress");
        loading.filledImage = Ui::AddProgressBar(bar, "Bar", UiBox::At(Anchor::Bottom, {0, 54}, {600, 22}));
        loading.loadingText = Ui::AddLabel(bar, "Text", UiBox::At(Anchor::Bottom, {0, 90}, {592, 30}),
                                           {.size = 20, .style = FontStyle::Bold, .alignment = Anchor::Left});
        root.Add<SharedBar>().bar = bar;
        return loading;
    });

    Loading& loading = source.Instantiate();
    if (withOpeningBar) return;
    // Clearing the flag lets `HandOff`, which waits for the opening bar, go ahead at its first
    // update.
    loading.isLoadingOpen = false;
    loading.openLoadObject->Hide();
}

void BuildSplashScene() {
    CreateShell();
    SceneObject& splash = SceneObject::Create("Splash");
    splash.Add<SplashScene>();
    splash.Add<HandOff>();
}

}  // namespace Rubbleyard
