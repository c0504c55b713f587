#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace Rubbleyard {

void Input::FingerDown(FingerId finger, const Vec2& position, FingerRank rank) {
    pending.push_back({finger, TouchPhase::Began, position, rank});
}

void Input::FingerMove(FingerId finger, const Vec2& position) {
    pending.push_back({finger, TouchPhase::Moved, position});
}

void Input::FingerUp(FingerId finger, const Vec2& position) {
    pending.push_back({finger, TouchPhase::Ended, position});
}

void Input::FingerCancel(FingerId finger) {
    pending.push_back({finger, TouchPhase::Cancelled});
}

void Input::CancelAll() {
    for (const Finger& finger : fingers) {
        if (!finger.touch.IsLifted()) FingerCancel(finger.source);
    }
}

void Input::ReadInput() {
    std::erase_if(fingers, [](const Finger& finger) { return finger.touch.IsLifted(); });
    for (Finger& finger : fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.delta = {};
    }
    // An event that has to wait finds its finger unchanged for the rest of the frame, so those behind it wait too.
    for (const FingerEvent& event : std::exchange(pending, {})) {
        if (!Apply(event)) pending.push_back(event);
    }
    Publish();
}

bool Input::Apply(const FingerEvent& event) {
    const auto finger = std::ranges::find(fingers, event.finger, &Finger::source);
    if (finger == fingers.end()) {
        if (event.phase == TouchPhase::Began) Begin(event);
        return true;
    }
    Touch& touch = finger->touch;
    if (touch.phase == TouchPhase::Began || touch.IsLifted()) return false;

    if (event.phase != TouchPhase::Cancelled) {
        touch.delta += event.position - touch.position;
        touch.position = event.position;
    }
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
        touch.phase = event.phase;
    } else if (touch.delta != Vec2()) {
        touch.phase = TouchPhase::Moved;
    }
    return true;
}

void Input::Begin(const FingerEvent& event) {
    // Counting from the rank keeps the mouse's id from ever going to a key.
    int id = static_cast<int>(event.rank);
    while (std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.touch.id == id; })) ++id;

    const auto place = std::ranges::upper_bound(fingers, event.rank, {}, &Finger::rank);
    fingers.insert(place, {event.finger, event.rank, {.id = id, .position = event.position}});
}

void Input::Publish() {
    touches.clear();
    for (const Finger& finger : fingers) {
        touches.push_back(finger.touch);
        // A thumb on a control can slide to look around, but a key cannot: it moves as the mouse's finger does.
        if (finger.rank == FingerRank::Key && fingers.front().rank == FingerRank::Screen) {
            touches.back().delta = fingers.front().touch.delta;
        }
    }
    if (!touches.empty()) pointerPosition = touches.front().position;
}

}  // namespace Rubbleyard
