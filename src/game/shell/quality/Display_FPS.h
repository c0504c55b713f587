#pragma once

#include "engine/ui/UiText.h"

namespace Rubbleyard {

/// Shows the smoothed frame time in a band across the top of the screen.
class Display_FPS final : public Component {
public:
    static constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};

    /// In seconds.
    float deltaTime = 0;
    Color color = Yellow;
    Anchor alignment = Anchor::TopLeft;
    FontStyle fontStyle = FontStyle::Normal;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override { overlay->Destroy(); }

private:
    Ref<SceneObject> overlay;
    Ref<UiText> label;
};

}  // namespace Rubbleyard
