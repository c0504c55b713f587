/*
 * Makes a label for each message and runs two tweens of equal length on it, one to fade it and one
 * to lift it.
 */
#include "game/core/ToastMessageLogger.h"

#include "engine/async/Tween.h"

namespace Rubbleyard {

namespace {

constexpr Vec3 StartPosition{0, -300, 0};
constexpr Vec3 Rise{0, 100, 0};
constexpr float Lifetime = 2;

}  // namespace

void ToastMessageLogger::LogMessage(std::string _message) {
    UiText& label = newmessageObject.Instantiate({.position = StartPosition, .parent = &Object()});
    label.text = std::move(_message);
    Tween(label, label.color, Color::Clear, {.duration = Lifetime, .ease = Ease::InQuad},
          [&label](const Color& color) { label.color = color; });
    // The end of the rise also removes the label, so a longer fade would be cut short.
    TweenLocalPosition(label.GetTransform(), StartPosition + Rise,
                       {.duration = Lifetime, .onComplete = [&label] { label.Object().Destroy(); }});
}

}  // namespace Rubbleyard
