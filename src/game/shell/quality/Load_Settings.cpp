/*
 * Makes sure that defaults are stored, then applies the stored options once at scene start, and
 * keeps the frame-time overlay on its own object in step with its option.
 */
#include "game/shell/quality/Load_Settings.h"

#include "engine/render/Camera.h"
#include "game/shell/quality/QualityOptions.h"

namespace Rubbleyard {

using namespace QualityOptions;

void Load_Settings::OnStart() {
    // Comes before ApplyResolution, so that a first run records the window's size before that call
    // scales it.
    WriteFirstRunDefaults();
    Update_DisplayFPS();
    ApplyBloom(globalVolume.Get());
    for (Camera* camera : FindComponents<Camera>()) ApplyPostEffects(*camera);
    ApplyFog();
    ApplyDynamicResolution();
    if (isFirstScene) {
        ApplyResolution();
        ApplyAntiAliasing();
        ApplyLevel();
    }
    ApplyVerticalSync();
    ApplyHdr();
}

void Load_Settings::Update_DisplayFPS() {
    Display_FPS* overlay = Get<Display_FPS>();
    if (!IsOn(DisplayFps)) {
        if (overlay) overlay->Remove();
        return;
    }
    if (!overlay) overlay = &Object().Add<Display_FPS>();
    overlay->color = fpsColor;
    overlay->fontStyle = fontStyle;
    overlay->alignment = alignment;
    overlay->bandTop = fpsBandTop;
    overlay->bandSides = fpsBandSides;
    overlay->SetSortOrder(fpsSortOrder);
}

}  // namespace Rubbleyard
