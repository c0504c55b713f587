#pragma once

#include "engine/render/gl/CameraView.h"
#include "engine/render/gl/GpuMesh.h"

namespace Rubbleyard {

/// Fills what the opaque meshes have left of the target with the sky, its sun and its clouds.
class SkyPass {
public:
    /// The scene keeps to the depths below this, and leaves the rest to the sky.
    static constexpr float NearestDepth = 0.95f;

    SkyPass();

    void Draw(const CameraView& view, PassStats& stats) const;

private:
    Gl::Program domeProgram;
    Gl::Program cloudProgram;
    GpuMesh clouds;
};

}  // namespace Rubbleyard
