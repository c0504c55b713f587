/*
 * Swaps a button's sprite with its selected state, and in the scaled variant also animates its
 * size.
 */
#include "game/shell/UISelectedButtton.h"

#include "engine/async/Tween.h"

namespace Rubbleyard {

namespace {

constexpr float SelectedScale = 1.1f;
constexpr float ScaleTime = 0.1f;

}  // namespace

void UISelectedButtton::SetSelected() {
    buttonImage().sprite = selected;
    isOn = true;
}

void UISelectedButtton::SetUnSelected() {
    buttonImage().sprite = normal;
    isOn = false;
}

void UISelectedButtonScaled::SetSelected() {
    UISelectedButtton::SetSelected();
    ScaleTo(SelectedScale);
}

void UISelectedButtonScaled::SetUnSelected() {
    UISelectedButtton::SetUnSelected();
    ScaleTo(1);
}

// The target is absolute, not a factor on the present scale: selecting twice ends at 1.1, not
// 1.21.
void UISelectedButtonScaled::ScaleTo(float scale) {
    TweenLocalScale(GetTransform(), Vec3(scale), {.duration = ScaleTime, .ease = Ease::InOutCubic});
}

}  // namespace Rubbleyard
