#pragma once

#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace Rubbleyard {

/// A closed box of twelve triangles.
inline void AppendBox(Mesh& mesh, const Vec3& min, const Vec3& max) {
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (int i = 0; i < 8; ++i) mesh.positions.push_back(min + (max - min) * Vec3(i & 1, i >> 1 & 1, i >> 2));
    const std::uint32_t faces[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                       {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};
    for (const auto& face : faces) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + face[corner]);
    }
}

/// A grid of `cells` by `cells` squares of side `cell` over x and z, whose corner (x, z) stands at `height(x, z)`,
/// asked in rows of z.
template <class Height>
Mesh HeightGrid(int cells, float cell, Height height) {
    Mesh mesh;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) mesh.positions.push_back({x * cell, height(x, z), z * cell});
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const auto corner = static_cast<std::uint32_t>(z * (cells + 1) + x);
            const auto above = static_cast<std::uint32_t>(corner + cells + 1);
            mesh.indices.insert(mesh.indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }
    return mesh;
}

inline MeshPtr BoxesMesh(const std::vector<Bounds>& boxes) {
    Mesh mesh;
    for (const Bounds& box : boxes) AppendBox(mesh, box.min, box.max);
    return FinishMesh(std::move(mesh));
}

class PhysicsTest : public WorldTest {
protected:
    /// A mesh whose top is at height 0.
    static MeshCollider& AddGround() { return AddMesh({{{-50, -1, -50}, {50, 0, 50}}}); }

    static MeshCollider& AddMesh(const std::vector<Bounds>& boxes) {
        return SceneObject::Create("Mesh").Add<MeshCollider>(BoxesMesh(boxes));
    }

    static BoxCollider& AddBlock(const Vec3& position, const Vec3& size = Vec3(1)) {
        return SceneObject::Create("Block", position).Add<BoxCollider>(size);
    }

    /// A box on a body whose transform shows the latest step.
    static RigidBody& AddCrate(const Vec3& position, RigidBodyDesc desc = {}, const Vec3& size = Vec3(1)) {
        desc.interpolation = Interpolation::None;
        return AddBlock(position, size).Object().Add<RigidBody>(desc);
    }
};

}  // namespace Rubbleyard
