/*
 * Checks the controller that opens and closes screens, modals and activities, each kind in its own
 * container below the canvas. Requests return at once and the views follow over later frames, so
 * tests issue several in a row and then call Settled to see what remains. Listener writes down
 * both the plain events and those that carry options, in one string, which shows their order
 * across the two channels.
 */
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/views/ModalContainer.h"
#include "engine/ui/views/ScreenContainer.h"
#include "game/core/EventData.h"
#include "game/shell/MainNavigationController.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

using Navigation = MainNavigationController;

/// Notes what the controller announces, and on which channel.
class Listener final : public Component {
public:
    std::string heard;

    void OnCreate() override {
        EventBus::AddListener(Navigation::SHOW_POPUP, *this, &Listener::OnPopup);
        EventBus::AddListener(Navigation::SHOW_ACTIVITIES, *this, &Listener::OnScreen);
        EventDispatcher<ModalOptions>::AddListener(Navigation::SHOW_POPUP, *this, &Listener::OnOptions<ModalOptions>);
        EventDispatcher<ActivityOptions>::AddListener(Navigation::SHOW_ACTIVITIES, *this,
                                                      &Listener::OnOptions<ActivityOptions>);
    }

private:
    void OnPopup() { heard += "popup "; }
    void OnScreen() { heard += "screen "; }
    template <class Options>
    void OnOptions(const Options& options) {
        // The name of the resource tells which view was announced, where the plain events carry no
        // data.
        heard += options.view.resource + " ";
    }
};

class NavigationTest : public WorldTest {
protected:
    NavigationTest() {
        // The controller was already created by its member initialiser, so it meets its containers
        // only after its own creation.
        canvas.AddChild(Navigation::Screens).Add<ScreenContainer>();
        canvas.AddChild(Navigation::Modals).Add<ModalContainer>();
        canvas.AddChild(Navigation::Activities).Add<ActivityContainer>();
        for (const char* name : {"A", "B"}) {
            Use<Resources>().Add(name, Template<View>(name, [this](SceneObject& root) -> View& {
                                     // Runs once for each view that is built, so a reused or
                                     // preloaded view does not raise the count.
                                     ++loads;
                                     return root.Add<View>();
                                 }));
        }
    }

    /// The views that show once all has settled, back to front.
    std::string Settled() {
        RunSeconds(1);
        std::string names;
        for (const View* view : FindComponents<View>()) names += view->Object().Name();
        return names;
    }

    SceneObject& canvas = SceneObject::Create("canvas").Add<Canvas>().Object();
    Navigation& navigation = canvas.Add<Navigation>();
    std::string& heard = canvas.Add<Listener>().heard;
    int loads = 0;
};

TEST_F(NavigationTest, OverlappingModalOperationsTakeTurnsAndReuseViews) {
    navigation.ShowPopup("A");
    EXPECT_EQ(heard, "popup ");
    navigation.ClosePopup();
    navigation.ShowPopup("B");
    navigation.ShowPopup("A");
    RunSeconds(1);
    EXPECT_EQ(Settled(), "BA");
    // The three plain events come at the calls themselves; the names come later, when the queued
    // operations have their turn.
    EXPECT_EQ(heard, "popup popup popup A B A ");
    // The second request for A uses the view that was closed before, so three popups need two
    // loads.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(Use<UiSystem>().Raycast({1, 1}).size(), 2) << "one backdrop each";
}

TEST_F(NavigationTest, ABackdropTapClosesOnlyAModalThatAsksForIt) {
    // The point lies in the corner, outside the views, so the topmost backdrop receives it. No
    // frame runs here, which lets two taps arrive together.
    const auto tap = [] {
        Use<Input>().FingerDown(0, {1, 1});
        Use<Input>().FingerUp(0, {1, 1});
    };
    navigation.ShowPopup("A");
    navigation.ShowPopup(ModalOptions{.view = {.resource = "B"}, .closeOnBackdropTap = true});
    EXPECT_EQ(Settled(), "AB");
    tap();
    // Closes nothing more: B is already on its way out and A did not ask to be closed by a tap.
    tap();
    EXPECT_EQ(Settled(), "A");
    tap();
    EXPECT_EQ(Settled(), "A");
}

TEST_F(NavigationTest, ScreensStackAndActivitiesReplaceEachOther) {
    navigation.ShowScreen("A");
    navigation.ShowScreen("B");
    EXPECT_EQ(Settled(), "B");
    navigation.CloseScreen();
    EXPECT_EQ(Settled(), "A");
    navigation.CloseScreen();

    // Loads B without showing or announcing it. The later ShowActivities("B") uses that view.
    navigation.PreloadActivities("B");
    navigation.ShowActivities("A");
    EXPECT_EQ(Settled(), "A");
    navigation.ShowActivities("B");
    EXPECT_EQ(Settled(), "B");
    navigation.CloseActivities();
    EXPECT_EQ(Settled(), "");
    // ShowScreen sends the plain event and ShowActivities the one with options, though both use
    // the name SHOW_ACTIVITIES.
    EXPECT_EQ(heard, "screen screen A B ");
    // Two screens and two activities: the activities do not take over the views that the screens
    // loaded.
    EXPECT_EQ(loads, 4);
}

TEST_F(NavigationTest, AFailureIsLoggedAndHoldsNothingUp) {
    navigation.ClosePopup();
    navigation.ShowPopup("Missing");
    navigation.ShowPopup("A");
    const Ref<SceneObject> second = SceneObject::Create("second").Add<Navigation>().Object();
    EXPECT_EQ(Settled(), "A");
    // One for closing with no modal open and one for the missing resource. Neither blocks the
    // popup that is queued after them.
    EXPECT_EQ(log.Count("Navigation failed"), 2);
    // The object of the second controller is destroyed, so the reference to it has become empty.
    EXPECT_FALSE(second);
    EXPECT_EQ(Navigation::Instance().Get(), &navigation);
}

}  // namespace
}  // namespace Rubbleyard
