/*
 * Plays random gestures out as input events, one step per frame. Move puts an idle finger down
 * once its rest is over, and Continue slides it along and lifts it at the end.
 */
#include "monkey/Fingers.h"

#include "engine/input/Input.h"

namespace Rubbleyard {
namespace {

constexpr int FramesBetweenMoods = 240;
constexpr int LongestRest = 14;
/// A longer gesture stays at its end, as a thumb on a stick does.
constexpr int LongestSlide = 20;
// Repeats act as weights: one finger is picked half the time, two a third and three a sixth.
constexpr std::array FingerCounts{1, 1, 1, 2, 2, 3};

}  // namespace

void Fingers::Move(float secondsOutOfPlay) {
    if (random.Index(FramesBetweenMoods) == 0) fingersInUse = random.Pick(FingerCounts);
    for (int id = 0; id < std::ssize(fingers); ++id) {
        Finger& finger = fingers[id];
        // Only idle fingers are held to the number in use; one that is already down still finishes
        // its gesture.
        if (!finger.gesture && id < fingersInUse && --finger.framesToRest < 0) {
            // The rest is drawn anew even when no gesture was chosen, so the finger then waits
            // before it asks again.
            finger = {ChooseGesture(random, secondsOutOfPlay), 0, random.Int(0, LongestRest)};
            if (finger.gesture) Use<Input>().FingerDown(id, finger.gesture->from);
        }
        if (finger.gesture) Continue(id);
    }
}

void Fingers::Continue(int id) {
    Finger& finger = fingers[id];
    const auto [from, to, frames] = *finger.gesture;
    // A gesture of zero frames lifts in the same call that put it down, so the division below
    // never sees a zero.
    if (finger.framesDown == frames) {
        Use<Input>().FingerUp(id, to);
        finger.gesture.reset();
        return;
    }
    const float progress = static_cast<float>(finger.framesDown++) / static_cast<float>(std::min(frames, LongestSlide));
    if (progress > 0) Use<Input>().FingerMove(id, Lerp(from, to, progress));
}

}  // namespace Rubbleyard
