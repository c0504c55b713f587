#pragma once

#include <compare>
#include <memory>

#include "engine/render/Material.h"
#include "engine/render/gl/Gl.h"

namespace Rubbleyard {

/// Each combination is a program of its own, since a software rasteriser pays for both sides of a branch.
struct SurfaceFeatures {
    static constexpr int MaxPointLights = 4;

    Shading shading = Shading::Lit;
    bool softShadows = false;
    bool pointLights = false;

    auto operator<=>(const SurfaceFeatures&) const = default;
};

std::unique_ptr<Gl::Program> BuildSurfaceShader(const SurfaceFeatures& features);

}  // namespace Rubbleyard
