#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"

namespace Rubbleyard {

enum class IndexFormat { Bits16, Bits32 };

/// The run of a mesh's indices that one material draws.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Triangles for drawing and for collision. A triangle a, b, c faces along (b - a) x (c - a).
/// Each attribute list is either empty or as long as `positions`.
struct Mesh {
    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Color32> colors;
    std::vector<Vec2> uvs;
    std::vector<Vec4> tangents;
    std::vector<std::uint32_t> indices;
    /// Empty when all triangles form one sub-mesh.
    std::vector<SubMesh> subMeshes;
    IndexFormat indexFormat = IndexFormat::Bits16;
    Bounds bounds;

    bool IsEmpty() const { return indices.empty(); }
    std::size_t SubMeshCount() const { return subMeshes.empty() ? 1 : subMeshes.size(); }
    std::span<const std::uint32_t> Indices(std::size_t subMesh) const;
};

/// A finished mesh never changes, so renderers, colliders and worker jobs share it freely.
using MeshPtr = std::shared_ptr<const Mesh>;

/// Finishes a mesh: computes its bounds, and widens its index format when 16 bits cannot reach every vertex.
MeshPtr FinishMesh(Mesh mesh);

}  // namespace Rubbleyard
