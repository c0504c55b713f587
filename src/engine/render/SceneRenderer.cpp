#include "engine/render/SceneRenderer.h"

#include "engine/render/Display.h"
#include "engine/render/gl/Gl.h"

namespace Rubbleyard {

class SceneRenderer::Passes {
public:
    RenderStats stats;
};

SceneRenderer::SceneRenderer() : passes(std::make_unique<Passes>()) {}
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Draw() {
    const Int2 size = Use<Display>().WindowSize();
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

const RenderStats& SceneRenderer::Stats() const {
    return passes->stats;
}

}  // namespace Rubbleyard
