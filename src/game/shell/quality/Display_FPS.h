#pragma once

#include <limits>

#include "engine/ui/UiText.h"

namespace Rubbleyard {

/// Shows the smoothed frame time in a band across the top of the screen.
class Display_FPS final : public Component {
public:
    static constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
    static constexpr int Topmost = std::numeric_limits<int>::max();

    /// In seconds.
    float deltaTime = 0;
    Color color = Yellow;
    Anchor alignment = Anchor::TopLeft;
    FontStyle fontStyle = FontStyle::Normal;
    /// In canvas units: below the top of the screen, and in from either side.
    float bandTop = 0;
    float bandSides = 0;

    /// Puts the overlay in front of canvases of a lower order and behind the others.
    void SetSortOrder(int order);

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { overlay->Destroy(); }

private:
    Ref<SceneObject> overlay;
    Ref<UiText> label;
};

}  // namespace Rubbleyard
