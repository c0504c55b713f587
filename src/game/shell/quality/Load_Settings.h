#pragma once

#include "engine/render/PostVolume.h"
#include "game/shell/quality/Display_FPS.h"

namespace Rubbleyard {

/// Puts the stored picture options in force when its scene starts.
class Load_Settings final : public Component {
public:
    /// Also applies the resolution, the anti-aliasing and the quality level, which outlast a scene.
    bool isFirstScene = true;
    Color fpsColor = Display_FPS::Yellow;
    Anchor alignment = Anchor::TopRight;
    FontStyle fontStyle = FontStyle::Bold;
    /// Where the overlay's band starts, in canvas units below the top of the screen, and the order of its canvas.
    float fpsBandTop = 0;
    float fpsBandSides = 0;
    int fpsSortOrder = Display_FPS::Topmost;
    /// Optional; otherwise the scene's first.
    Ref<PostVolume> globalVolume;

    /// Adds or removes the frame-time overlay, as its option says.
    void Update_DisplayFPS();
    void Enable_Object(SceneObject& target) { target.Show(); }
    void Disable_Object(SceneObject& target) { target.Hide(); }
    void Toggle_Object(SceneObject& target) { target.SetShown(!target.IsShown()); }

    void OnStart() override;
};

}  // namespace Rubbleyard
