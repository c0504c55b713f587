/*
 * Turns finger movement into a view: OnUpdate adds up what the steering fingers moved, and
 * OnLateUpdate spends that sum once and empties it. Yaw turns this object, while pitch goes to the
 * main camera alone.
 */
#include "game/player/CameraLook.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/sandbox/TouchEventManager.h"

namespace Rubbleyard::Quellmark::Orvanel {

void CameraLook::OnChangeSettings() {
    LookFingers::OnChangeSettings();
    signs = {m_InvertX ? -1 : 1, m_InvertY ? -1 : 1};
}

void CameraLook::OnUpdate() {
    Track([this](const Touch& touch) { delta += touch.delta; });
}

void CameraLook::OnLateUpdate() {
    const Vec2 turn = std::exchange(delta, {}) * m_Sensitivity * signs * Time::Delta();
    // The pitch is kept as a clamped sum and written whole, so it never has to be read back from
    // the camera's rotation.
    pitch = ClampPitch(pitch + turn.y);
    if (const Camera* camera = Camera::Main()) camera->GetTransform().SetLocalRotation(Quat::Euler(pitch, 0, 0));
    GetTransform().Rotate(Axis::Up, turn.x);
}

bool CameraLook::IsOverLookControl(const Touch& /*touch*/) const {
    return std::ranges::any_of(TouchEventManager::GetEventSystemRaycastResults(),
                               [this](SceneObject* hit) { return std::ranges::count(igroneUIObjects, Ref(hit)) > 0; });
}

}  // namespace Rubbleyard::Quellmark::Orvanel
