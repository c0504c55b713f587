/*
 * Publishes one drag per frame from the finger that steers, or none while an object is being
 * dragged, along with the sensitivity and signs by which readers multiply it.
 */
#include "game/player/ScreenDragListener.h"

#include "engine/ui/UiSystem.h"
#include "game/core/Layers.h"
#include "game/core/Setting.h"
#include "game/sandbox/TouchInteractiveManager.h"

namespace Rubbleyard {

Vec2 ScreenDragListener::m_Sensitivity() const {
    return Vec2(Setting::Instance()->currentSetting.mousSensivity);
}

float ScreenDragListener::invertX() const {
    return Setting::Instance()->currentSetting.invertX ? -1 : 1;
}

float ScreenDragListener::invertY() const {
    return Setting::Instance()->currentSetting.invertY ? 1 : -1;
}

void ScreenDragListener::SetMouseLock(bool lock) {
    Use<Input>().SetCursorLocked(lock);
    mouseLock = lock;
}

void ScreenDragListener::OnUpdate() {
    deltaDrag = {};
    // The drag has already been zeroed. Lifted fingers still have to be dropped here, or they
    // would stay tracked through the grab and count towards the touch limit.
    if (TouchInteractiveManager::Instance()->isDragging()) return ForgetLifted();
    // Assigns rather than adds, so if several fingers steer, the last one reported decides.
    Track([this](const Touch& touch) { deltaDrag = touch.IsLifted() ? Vec2() : touch.delta; });
}

bool ScreenDragListener::IsOverLookControl(const Touch& touch) const {
    return std::ranges::any_of(Use<UiSystem>().Raycast(touch.position),
                               [](const SceneObject* hit) { return hit->HasTag(Tags::AttackButton); });
}

}  // namespace Rubbleyard
