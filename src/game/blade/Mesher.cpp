/*
 * Gathers triangles by sub-mesh and joins them into one mesh at the end. AddTriangle appends three
 * fresh vertices and files their indices under the sub-mesh; GetMesh lays these lists end to end
 * and moves the mesh out, so it is the last call on a Mesher.
 */
#include "game/blade/Mesher.h"

namespace Rubbleyard::Tavrensk {

Mesher::Mesher(std::size_t expectedVertices) {
    mesh.positions.reserve(expectedVertices);
    mesh.normals.reserve(expectedVertices);
    mesh.uvs.reserve(expectedVertices);
    mesh.tangents.reserve(expectedVertices);
    mesh.colors.reserve(expectedVertices);
}

void Mesher::AddTriangle(const Triangle& triangle, std::size_t submesh) {
    // Skipped sub-meshes stay as empty lists, so that the later ones keep their numbers.
    if (submesh >= subIndices.size()) subIndices.resize(submesh + 1);
    for (const Corner& corner : triangle) {
        // Must precede the push below, while the size is still the new vertex's index.
        subIndices[submesh].push_back(static_cast<std::uint32_t>(mesh.positions.size()));
        mesh.positions.push_back(corner.position);
        mesh.normals.push_back(corner.normal);
        mesh.uvs.push_back(corner.uv);
        mesh.tangents.push_back(corner.tangent);
        mesh.colors.push_back(corner.color);
    }
}

MeshPtr Mesher::GetMesh(std::string name) && {
    mesh.name = std::move(name);
    for (const std::vector<std::uint32_t>& indices : subIndices) {
        // The start is read before the insertion: lists of 6 and 3 indices give {0, 6} and {6, 3}.
        mesh.subMeshes.push_back(
            {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size())});
        mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
    }
    return FinishMesh(std::move(mesh));
}

}  // namespace Rubbleyard::Tavrensk
