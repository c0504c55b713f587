/*
 * Decides which fingers steer the view and passes them to the caller's function. Track adds a
 * finger when it touches down in a valid place, lets the mode choose among those listed, and
 * finally drops the lifted ones. It has to run every frame, or a touch's beginning is missed.
 */
#include "game/player/LookFingers.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ConstanceKeyword.h"
#include "game/sandbox/SpawnObjectBehavior.h"

namespace Rubbleyard {

void LookFingers::Begin(const Referent& self) {
    // Both problems are only logged, and the setup goes on. Without a UiSystem no finger is ever
    // accepted.
    if (!Camera::Main()) Log::Error("Can't find any main camera in scene!\n(Set your camera tag as MainCamera)");
    if (!TryUse<UiSystem>()) Log::Error("Scene has no Event System!");
    OnChangeSettings();
    SpawnedObjectBus::AddListener(ConstanceKeyword::OBJECT_TOUCH, self, [this](const auto&) { OnObjectTouched(); });
}

void LookFingers::SetMode(int value) {
    constexpr int Last = static_cast<int>(TouchDetectMode::All);
    // The numbering is reversed, so 0 selects All. Values out of range leave the mode unchanged.
    if (value >= 0 && value <= Last) m_TouchDetectMode = static_cast<TouchDetectMode>(Last - value);
}

bool LookFingers::ValidRotatePosition(const Touch& touch) const {
    const UiSystem* ui = TryUse<UiSystem>();
    // Only the right half counts: on a window 1920 wide, 960 is refused and 961 accepted.
    if (!ui || 2 * touch.position.x <= static_cast<float>(Use<Display>().WindowSize().x)) return false;
    return !ui->IsOverUi(touch.id) || IsOverLookControl(touch);
}

bool LookFingers::Steers(const Touch& touch) const {
    switch (appliedMode) {
        // The list must not be empty here; Track checks that first.
        case TouchDetectMode::FirstTouch: return touch.id == m_AvailableTouchesId.front();
        case TouchDetectMode::LastTouch: return touch.id == m_AvailableTouchesId.back();
        case TouchDetectMode::All: return std::ranges::count(m_AvailableTouchesId, touch.id) > 0;
    }
    return false;
}

void LookFingers::Track(const std::function<void(const Touch&)>& steer) {
    const std::span<const Touch> touches = Use<Input>().Touches();
    // Once isActive is off, steering returns only after all fingers have left the screen.
    if (touches.empty()) isActive = true;
    for (const Touch& touch : touches) {
        const bool hasRoom = m_AvailableTouchesId.size() <= m_TouchLimit;
        // The place is checked only at touch-down, so a finger may later slide anywhere and still
        // steer.
        if (touch.phase == TouchPhase::Began && hasRoom && ValidRotatePosition(touch)) {
            m_AvailableTouchesId.push_back(touch.id);
        }
        if (m_AvailableTouchesId.empty() || !isActive || !Steers(touch)) continue;
        steer(touch);
        if (touch.phase == TouchPhase::Ended) m_AvailableTouchesId.erase(m_AvailableTouchesId.begin());
    }
    // Catches lifted fingers that did not steer. A stale id at the front would otherwise block
    // FirstTouch.
    ForgetLifted();
}

void LookFingers::ForgetLifted() {
    const std::span<const Touch> touches = Use<Input>().Touches();
    std::erase_if(m_AvailableTouchesId, [&](int id) {
        const auto touch = std::ranges::find(touches, id, &Touch::id);
        return touch == touches.end() || touch->IsLifted();
    });
}

}  // namespace Rubbleyard
