#pragma once

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/View.h"

namespace Rubbleyard {

/// The sun's depth map over the ground ahead of the camera.
class ShadowPass {
public:
    ShadowPass();

    /// Leaves its own framebuffer bound.
    void Draw(const View& view, MeshCache& cache, PassStats& stats);
    /// Binds the map to texture unit 0 and sets the uniforms that a surface shader reads it by.
    void Bind(const Gl::Program& surface) const;

private:
    void Resize(int size);
    void Aim(const View& view);

    Gl::Program program;
    Gl::Framebuffer framebuffer;
    Gl::Texture map;
    int mapSize = 0;
    float metresPerTexel = 0;
    Mat4 worldToClip;
};

}  // namespace Rubbleyard
