/*
 * Plays the foundation scene with scripted fingers to check the engine and the test driver
 * themselves. `SetUp` starts the scene for each test, which then acts through the driver and reads
 * the result from positions, pixels, sounds, preferences or the message of an exception.
 */
#include "content/audio/CommonSounds.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/host/Host.h"
#include "engine/physics/RigidBody.h"
#include "play/FoundationScene.h"
#include "play/PlayTest.h"

namespace Rubbleyard {
namespace {

using testing::HasSubstr;

class Foundation : public PlayTest {
protected:
    void SetUp() override { Start({.build = BuildFoundationScene}); }

    static std::vector<Vec3> BoxPositions() {
        std::vector<Vec3> positions;
        for (const RigidBody* body : FindComponents<RigidBody>()) {
            // The pusher has a body too, but a kinematic one, so this leaves just the boxes.
            if (body->IsDynamic()) positions.push_back(body->Position());
        }
        return positions;
    }

    static Vec3 PusherPosition() { return FindObject("Pusher")->GetTransform().Position(); }

    static auto FailsWith(const std::string& reason) {
        return testing::ThrowsMessage<std::runtime_error>(HasSubstr(reason));
    }
};

TEST_F(Foundation, BoxesFallOntoLitAndShadowedGround) {
    Wait(5);
    // The boxes are 1 metre high and the ground's top is at 0, so a box lying flat has its centre
    // at 0.5. The upper limit leaves room for boxes on top of others.
    for (const Vec3& box : BoxPositions()) EXPECT_THAT(box.y, testing::AllOf(testing::Gt(0.45f), testing::Lt(3)));

    Use<Host>().ShowToast("Hello there");
    Wait(0.5f);
    EXPECT_TRUE(ShowsText("Hello there"));
    const ScreenPicture picture = Screenshot("foundation");
    const Vec3 foot = Horizontal(PusherPosition());
    const Color32 sky = picture.At(Spot::OnScreen(0.5f, 0.99f).position);
    const Color32 sunlit = picture.At(Spot(foot + Vec3(-1, 0, 6)).position);
    // Beside the pusher, in its shadow. The sunlit spot has the same x but lies 6 metres further
    // on, so both show the same ground.
    const Color32 shadowed = picture.At(Spot(foot + Vec3(-1, 0, -0.1f)).position);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sunlit.g, sunlit.b);
    EXPECT_GT(sunlit.g, shadowed.g + 20);

    Wait(2);
    EXPECT_FALSE(IsVisible("Toast"));
}

TEST_F(Foundation, OneFingerHoldsTheStickWhileAnotherTapsTheButton) {
    const std::size_t boxes = BoxPositions().size();
    const Vec3 start = PusherPosition();
    FingerDown("Stick");
    FingerMove(Spot("Stick").Shifted(0, 200));
    Tap("Drop");
    Wait(1);
    FingerUp();
    Wait(1);

    EXPECT_EQ(BoxPositions().size(), boxes + 1);
    EXPECT_EQ(Use<AudioMixer>().TimesPlayed(CommonSounds::Click), 1);
    // The stick is held during the tap as well as during the wait of one second, so at 4 metres a
    // second it makes slightly more than 4. The second wait would show a pusher that fails to
    // stop.
    EXPECT_THAT(PusherPosition(), IsNear(start + Axis::Forward * 4.2f, 0.3f));
}

TEST_F(Foundation, TheSameSeedAndFingersGiveTheSameRun) {
    const auto play = [this] {
        Tap("Drop");
        Hold(Spot("Stick").Shifted(60, 0), 2);
        return BoxPositions();
    };
    const std::vector<Vec3> first = play();
    Restart();
    // Compared exactly, with no tolerance: any difference in random numbers, timing or physics
    // between the runs fails the test.
    EXPECT_EQ(play(), first);
}

TEST_F(Foundation, TheDataFolderOutlastsARestart) {
    Start({.build = BuildFoundationScene, .preferences = {{"given", 1}, {"changed", 1}}});
    // If the restart applied the given preferences again, this value would be back at 1.
    Use<Preferences>().SetInt("changed", 2);
    Restart();
    EXPECT_EQ(Use<Preferences>().GetInt("given"), 1);
    EXPECT_EQ(Use<Preferences>().GetInt("changed"), 2);
}

TEST_F(Foundation, TheDriverDoesOnlyWhatAPlayerCould) {
    EXPECT_THAT([&] { Tap("Nothing"); }, FailsWith("missing"));
    EXPECT_THAT([&] { Tap(Vec3(0, 0, -50)); }, FailsWith("out of view"));
    // These steps build on each other: the stick is hidden first, and the cover then lies over the
    // controls for the rest of the test.
    Control("Controls/Stick").Hide();
    EXPECT_THAT([&] { Tap("Stick"); }, FailsWith("hidden"));
    Ui::AddPanel(Control("Controls"), "Cover", UiBox::Fill());
    EXPECT_THAT([&] { WaitFor("Drop", 0.1f); }, FailsWith("covered by Controls/Cover"));

    World::Current().RecordFailure("a stale reference");
    EXPECT_THAT([&] { Wait(1); }, FailsWith("a stale reference"));
    Quit();
}

}  // namespace
}  // namespace Rubbleyard
