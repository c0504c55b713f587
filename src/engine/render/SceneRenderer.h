#pragma once

#include <memory>

#include "engine/math/Vector.h"

namespace Rubbleyard {

struct PassStats {
    int triangles = 0;
    int drawCalls = 0;
};

/// What one `SceneRenderer::Draw` sent to the driver.
struct RenderStats {
    PassStats shadows;
    PassStats meshes;
    /// Particles, lines, trails, flares and text.
    PassStats effects;
    /// The size and sample count at which the scene was drawn.
    Int2 targetSize;
    int sampleCount = 1;
    /// Meshes that have buffers on the GPU.
    int residentMeshes = 0;
};

/// Draws the current world. It holds every GL resource of the scene and no simulation, so drawing may be skipped for
/// any number of frames. Make, use and destroy it with one OpenGL ES 3.0 context current; it may outlive worlds.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Fills the bound framebuffer, which has the window's size, with what the cameras see; black if there are none.
    /// Leaves it bound, with a viewport over all of it and with depth test, culling and blending off.
    void Draw();

    const RenderStats& Stats() const;

private:
    class Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace Rubbleyard
