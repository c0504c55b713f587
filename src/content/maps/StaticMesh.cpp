/*
 * Appends the vertices and indices of each part to one growing mesh, already moved to where they
 * belong.
 */
#include "content/maps/StaticMesh.h"

#include "engine/render/Primitives.h"

namespace Rubbleyard {

void StaticMesh::Add(const Mesh& part, const Vec3& position, const Quat& rotation, const Vec3& scale,
                     const Color& tint) {
    // Taken before the vertices are added: a part's indices count from 0, and in the joint mesh
    // they must count from here.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const std::uint32_t index : part.indices) mesh.indices.push_back(first + index);
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        mesh.positions.push_back(position + rotation * (part.positions[i] * scale));
        // The scale is left out, since stretching along the axes does not turn the normal of an
        // axis-aligned face.
        mesh.normals.push_back(part.normals.empty() ? Axis::Up : rotation * part.normals[i]);
        mesh.colors.push_back(Color32::From(part.colors.empty() ? tint : tint * part.colors[i].ToColor()));
    }
}

void StaticMesh::Add(const Block& block) {
    static const MeshPtr Cube = Primitives::Box();
    Add(*Cube, block.center, block.rotation, block.size, block.color);
}

}  // namespace Rubbleyard
