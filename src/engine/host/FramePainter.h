#pragma once

#include "engine/render/SceneRenderer.h"
#include "engine/ui/UiPainter.h"

namespace Rubbleyard {

/// Draws the current world into the window: the scene, and the interface over it. Make it after the window.
class FramePainter {
public:
    void Draw() {
        scene.Draw();
        interface.Draw();
    }

    const RenderStats& Stats() const { return scene.Stats(); }

private:
    SceneRenderer scene;
    UiPainter interface;
};

}  // namespace Rubbleyard
