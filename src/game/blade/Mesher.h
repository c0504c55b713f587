#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace Rubbleyard::Tavrensk {

/// A vertex with all its attributes.
struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 tangent;
    Color32 color = Color32::From(Color::White);
};

using Triangle = std::array<Corner, 3>;

/// A growing mesh in which no two triangles share a vertex.
class Mesher {
public:
    /// Makes room in advance, since growing costs more than cutting does.
    explicit Mesher(std::size_t expectedVertices = 0);

    void AddTriangle(const Triangle& triangle, std::size_t submesh);
    /// Finishes the mesh, with 32-bit indices if it needs them.
    MeshPtr GetMesh(std::string name) &&;

private:
    Mesh mesh;
    std::vector<std::vector<std::uint32_t>> subIndices;
};

}  // namespace Rubbleyard::Tavrensk
