#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/FacingRuns.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/gl/Gl.h"

namespace Rubbleyard {

/// A mesh in buffers. Attribute 0 is the position, 1 the normal, 2 the colour and 3 the hull direction.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    /// Adds the directions in which the vertices move to make a slightly larger, still closed, hull.
    void PrepareHull(const Mesh& mesh);
    void Draw(const SubMesh& run, PassStats& stats) const;
    void Draw(PassStats& stats) const { Draw({0, indexCount}, stats); }
    /// Draws the whole mesh but for runs of triangles that all face away from `viewer`, a point in the mesh's space or,
    /// with a w of 0, a direction.
    void DrawFacing(const Vec4& viewer, PassStats& stats) const;
    /// Its triangles enclose a volume, as far as their summed areas can tell.
    bool IsClosed() const { return closed; }

private:
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
    std::optional<Gl::Buffer> hullDirections;
    std::uint32_t indexCount;
    std::vector<FacingRun> runs;
    bool closed = false;
};

/// Gives a mesh buffers when it is first drawn, and frees them once the mesh is gone.
class MeshCache {
public:
    GpuMesh& Get(const MeshPtr& mesh);
    /// Call before each frame's first `Get`, since a new mesh may have the address of one that is gone.
    void DropUnused();
    int Count() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        explicit Entry(const MeshPtr& mesh) : source(mesh), buffers(*mesh) {}

        std::weak_ptr<const Mesh> source;
        GpuMesh buffers;
    };

    std::unordered_map<const Mesh*, Entry> entries;
};

}  // namespace Rubbleyard
