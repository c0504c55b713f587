#pragma once

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/View.h"

namespace Rubbleyard {

/// Covers the target with the sky, its sun and its clouds. Clear the depth before and after.
class SkyPass {
public:
    SkyPass();

    void Draw(const View& view, PassStats& stats) const;

private:
    Gl::Program domeProgram;
    Gl::Program cloudProgram;
    GpuMesh clouds;
};

}  // namespace Rubbleyard
