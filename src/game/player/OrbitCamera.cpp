#include "game/player/OrbitCamera.h"

#include "engine/scene/Time.h"
#include "game/player/ScreenDragListener.h"

namespace Rubbleyard {

void OrbitCamera::Turn(Transform& pivot) {
    const ScreenDragListener& look = *ScreenDragListener::Instance();
    if (Length(look.deltaDrag) >= threshold) {
        // Each invert setting acts on the other axis than it does in first person.
        const Vec2 turn = look.deltaDrag * Vec2(look.invertY(), look.invertX()) * (RotateSpeed * Time::Delta());
        targetYaw -= turn.x;
        targetPitch -= turn.y;
    }
    targetYaw = std::fmod(targetYaw, FullTurn);
    targetPitch = std::clamp(std::fmod(targetPitch, FullTurn), BottomClamp, TopClamp);
    pivot.SetRotation(Quat::Euler(targetPitch + CameraAngleOverride, targetYaw, 0));
}

}  // namespace Rubbleyard
