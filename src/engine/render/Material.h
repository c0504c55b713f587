#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace Rubbleyard {

enum class Shading {
    /// By the sun, the sky and point lights.
    Lit,
    /// Lit, with a shade of its own for each cell and faintly darkened cell edges.
    Voxel,
    /// The colour as it stands. Channels above 1 glow when bloom is on.
    Unlit,
};

enum class Blend { Opaque, Transparent, Additive };

/// How a surface looks. Its colour is the product of `color`, the mesh's vertex colour and the renderer's tint.
struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    Blend blend = Blend::Opaque;
    Color color = Color::White;
    /// Light that the surface gives off, added after shading.
    Color emission = Color::Black;
    /// For the voxel look: the side of a cell in mesh units. Cell centres lie on its multiples.
    float cellSize = 1;
};

using MaterialPtr = std::shared_ptr<const Material>;

MaterialPtr MakeMaterial(Material material);

/// The shared material of voxel meshes: their vertex colours, in cells of one unit.
const MaterialPtr& VoxelMaterial();

/// Plain white and lit; with a renderer's tint, any plain colour.
const MaterialPtr& PlainMaterial();

}  // namespace Rubbleyard
