#pragma once

#include <array>
#include <optional>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

/// Cuts meshes in two and closes the cuts. A cap is a fan about the middle of its outline, so it is right for shapes
/// that are roughly convex and whose triangles meet corner to corner.
namespace Rubbleyard::Tavrensk::MeshSlicer {

/// The points p with Dot(normal, p) + distance > 0 are on its positive side.
struct Plane {
    Vec3 normal;
    float distance = 0;
};

/// What lies on the positive side, and the rest. The mesh needs a normal, a UV and a tangent for each vertex.
std::array<MeshPtr, 2> CutMesh(const Mesh& mesh, const Plane& plane, std::size_t capSubMesh);

/// Cuts the mesh of `target` along a plane of the world. The target keeps what lies behind the plane and is returned
/// first; a new root gets the rest. Either may be empty. Without a fit mesh and materials, nothing changes.
std::optional<std::array<SceneObject*, 2>> CutIntoPieces(SceneObject& target, const Vec3& anchorPoint,
                                                         const Vec3& normalDirection, const MaterialPtr& capMaterial);

}  // namespace Rubbleyard::Tavrensk::MeshSlicer
