#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Mesh.h"

namespace Rubbleyard::Kelmora {

/// A rectangle of merged faces across `axis`. Its width runs along the next axis, and its height along the one after.
struct MeshQuad {
    /// The cell whose lowest corner is the rectangle's first.
    glm::i16vec3 cell;
    std::int16_t width = 1;
    std::int16_t height = 1;
    std::int8_t axis = 0;
    /// -1 when the filled cells lie on the lower side of the rectangle, and 1 when on the upper.
    std::int8_t normal = 0;
    Color32 color;
};

/// Four vertices and two triangles for each quad, with normals, colours and UVs. A cell's centre is at its coordinates.
Mesh LayOutQuads(std::span<const MeshQuad> quads);

/// As `LayOutQuads`, with positions and triangles alone.
Mesh LayOutBareQuads(std::span<const MeshQuad> quads);

}  // namespace Rubbleyard::Kelmora
