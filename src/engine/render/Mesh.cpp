/*
 * Finds the indices of a sub-mesh and seals finished meshes for sharing.
 */
#include "engine/render/Mesh.h"

#include <limits>

namespace Rubbleyard {

std::span<const std::uint32_t> Mesh::Indices(std::size_t subMesh) const {
    // The number plays no part here: the whole list is the one sub-mesh.
    if (subMeshes.empty()) return indices;
    return std::span(indices).subspan(subMeshes.at(subMesh).firstIndex, subMeshes[subMesh].indexCount);
}

MeshPtr FinishMesh(Mesh mesh) {
    mesh.bounds = Bounds::Around(mesh.positions);
    if (mesh.positions.size() > std::numeric_limits<std::uint16_t>::max()) mesh.indexFormat = IndexFormat::Bits32;
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace Rubbleyard
