/*
 * Follows the head after the frame's updates and adds the shake to a separately kept steady
 * position, so the jolts never feed into the smoothing.
 */
#include "game/demos/CameraController.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace Rubbleyard::Kelmora {

void CameraController::OnLateUpdate() {
    const Vec3 target = head->Position();
    // The first frame starts at the head itself. With a smooth of 20, a frame of 0.02 seconds
    // covers 0.4 of the remaining way.
    steadyPosition = smoothMode ? Lerp(steadyPosition.value_or(target), target, smooth * Time::Delta()) : target;
    GetTransform().SetPosition(*steadyPosition + shakeOffset);
}

void CameraController::Shake(float duration, float magnitude) {
    shaking.Stop();
    shaking = StartRoutine(Jolt(duration, magnitude));
}

Routine CameraController::Jolt(float duration, float magnitude) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        for (int axis = 0; axis < 3; ++axis) shakeOffset[axis] = Random().Real(-1, 1) * magnitude;
        co_await NextFrame();
    }
    shakeOffset = {};
}

}  // namespace Rubbleyard::Kelmora
