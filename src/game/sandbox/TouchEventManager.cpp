/*
 * Turns the raw touches of each frame into down, up and single-tap events for two fingers. The
 * class listens to its own first-finger events: a press starts the tap timer, a release in time
 * raises the tap, and running out of time raises `SingleCancel` instead. `lastClickOnUI` is set
 * before the press is announced, so listeners such as those that spawn can rely on it.
 */
#include "game/sandbox/TouchEventManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiSystem.h"

namespace Rubbleyard {

void TouchEventManager::OnInitialize() {
    FirstPointDown.Add(*this, &TouchEventManager::BeginTap);
    FirstPointUp.Add(*this, &TouchEventManager::DecideTap);
}

void TouchEventManager::OnUpdate() {
    // Runs before the touches are read, so the frame of the press adds nothing to the tap's age,
    // and a release in the very frame that exceeds the threshold is no longer a tap.
    TimeTap();
    const std::span<const Touch> touches = Use<Input>().Touches();
    ReadFirstTouch(touches);
    ReadSecondTouch(touches);
}

void TouchEventManager::BeginTap() {
    singleClickDelta = 0;
    singleClickProcessing = true;
}

void TouchEventManager::DecideTap(Vec2 position) {
    // Cleared whatever the outcome, so one press cannot raise two taps. After a timeout it is
    // already false, and the release raises none.
    const bool wasPending = std::exchange(singleClickProcessing, false);
    if (wasPending && singleClickDelta < singleClickThreshold) FirstPointSingleClick.Raise(position);
}

void TouchEventManager::TimeTap() {
    if (!singleClickProcessing) return;
    singleClickDelta += Time::Delta();
    if (singleClickDelta <= singleClickThreshold) return;
    singleClickProcessing = false;
    singleClickDelta = 0;
    SingleCancel.Raise();
}

void TouchEventManager::ReadFirstTouch(std::span<const Touch> touches) {
    // Touches that vanish without an `Ended` phase raise no up event; only the state is reset. A
    // tap still pending then runs into its timeout.
    if (touches.empty()) {
        firstPointPosition = {};
        firstPointIsTouchDown = false;
        return;
    }
    firstPointPosition = touches[0].position;
    if (touches[0].phase == TouchPhase::Began) {
        // A button that hid itself on this very press is no longer found, but the finger did land on it.
        lastClickOnUI = IsPointerOverUIElement() || Use<UiSystem>().IsOverUi(touches[0].id);
        // Raised before the flag changes, so a listener still sees the state from before the
        // press.
        FirstPointDown.Raise(firstPointPosition);
        firstPointIsTouchDown = true;
    } else if (touches[0].phase == TouchPhase::Ended) {
        // Two touches last frame and a single one ending now: `ReadSecondTouch` will find no
        // second entry, so the release is raised here, at the first finger's position.
        // `secondHolding` still has last frame's value because that method runs later.
        if (secondHolding && touches.size() < 2) {
            SecondPointUp.Raise(firstPointPosition);
            secondPointIsTouchDown = false;
        }
        FirstPointUp.Raise(firstPointPosition);
        firstPointIsTouchDown = false;
    }
}

void TouchEventManager::ReadSecondTouch(std::span<const Touch> touches) {
    if (touches.size() < 2) {
        secondPointPosition = {};
        secondPointIsTouchDown = secondHolding = false;
        return;
    }
    secondPointPosition = touches[1].position;
    if (touches[1].phase == TouchPhase::Began) {
        SecondPointDown.Raise(secondPointPosition);
        secondPointIsTouchDown = secondHolding = true;
    } else if (touches[1].phase == TouchPhase::Ended) {
        SecondPointUp.Raise(secondPointPosition);
        secondPointIsTouchDown = false;
    }
}

bool TouchEventManager::IsPointerOverUIElement() {
    // The raycast may also return objects on other layers; these do not count as interface.
    return std::ranges::any_of(GetEventSystemRaycastResults(),
                               [](const SceneObject* hit) { return hit->GetLayer() == Layers::UI; });
}

std::vector<SceneObject*> TouchEventManager::GetEventSystemRaycastResults() {
    return Use<UiSystem>().Raycast(Use<Input>().PointerPosition());
}

void TouchEventManager::ForceSingleClick(const Vec2& position) {
    Log::Info("ForceSingleClick({:.2f}, {:.2f})", position.x, position.y);
    // Goes past the timer and leaves `lastClickOnUI` as the last real press set it.
    FirstPointSingleClick.Raise(position);
}

Vec2 TouchEventManager::GetWorldPos(const Vec2& pos) {
    return MainCamera().ScreenToWorld(pos, 0);
}

}  // namespace Rubbleyard
