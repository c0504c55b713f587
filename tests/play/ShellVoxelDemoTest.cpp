/*
 * Plays the voxel demo from the home menu and back, by its buttons, the stick and a drag. The
 * steps follow one another in a single scene: the walk brings the player to the cottage, the
 * mallet must leave its voxels whole, and the bomb must then break some off.
 */
#include "content/audio/CommonSounds.h"
#include "engine/audio/AudioMixer.h"
#include "game/demos/CameraController.h"
#include "game/demos/Demo_Bomb.h"
#include "game/demos/Movement.h"
#include "game/voxel/VoxelObject.h"
#include "play/ShellTest.h"

namespace Rubbleyard {
namespace {

using namespace Kelmora;

TEST_F(Shell, TheVoxelDemoIsPlayedByTouchAndLeadsHome) {
    Start({.scene = Scenes::Home});
    Press("Demos");
    Press("Voxel demo");
    Arrive(Scenes::VoxelDemo);
    Screenshot("voxel-demo");
    const Ref<Movement> walker = Movement::instance();
    const Ref<VoxelObject> cottage = FindObject("Cottage")->GetInTree<VoxelObject>();
    const auto position = [&] { return walker->GetTransform().Position(); };

    Tap("Jump");
    // Waits for the leap first, since the wait for the ground would otherwise pass before the jump
    // began.
    WaitUntil([&] { return !walker->grounded && position().y > 1; }, 1);
    WaitUntil([&] { return walker->grounded; }, 2);

    // Up the path, and a turn to the porch's rail.
    PushStick({0, 1});
    WaitUntil([&] { return position().z > 6; }, 4);
    ReleaseStick();
    Drag(Spot::OnScreen(0.5f, 0.7f), Spot::OnScreen(0.6f, 0.7f));
    EXPECT_GT(YawOf(walker->cam->Forward()), 15);

    Tap("Next");
    Tap("Next");
    EXPECT_FALSE(IsVisible("Throw"));
    Hold("Knock", 1.2f);
    // Holding the button repeats the blow, three times in 1.2 seconds.
    EXPECT_EQ(Use<AudioMixer>().TimesPlayed(CommonSounds::Impacts(MaterialLevel::tree).front()), 3);
    EXPECT_EQ(cottage->GetVoxelCount(), cottage->initialVoxelCount);
    Screenshot("voxel-demo-mallet");

    Tap("Next");
    EXPECT_FALSE(IsVisible("Knock"));
    Hold("Throw", 0.5f);
    EXPECT_EQ(FindComponents<Demo_Bomb>().size(), 1u) << "the hand is empty for a while";
    // Walks backwards, away from the bomb, until the camera shakes from the blast.
    PushStick({0, -1});
    WaitUntil([] { return CameraController::instance()->IsShaking(); }, 2);
    Wait(0.3f);
    ReleaseStick();
    Screenshot("voxel-demo-blast");
    EXPECT_FALSE(FindComponent<Demo_Bomb>());
    EXPECT_LT(cottage->GetVoxelCount(), cottage->initialVoxelCount);
    // Gives the hand time to hold a new bomb.
    Wait(2);
    Tap("Throw");
    EXPECT_TRUE(FindComponent<Demo_Bomb>());

    Tap("Home");
    Arrive(Scenes::Home);
}

}  // namespace
}  // namespace Rubbleyard
