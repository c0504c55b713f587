/*
 * Copies meshes into GL buffers and draws them whole, in part, or without the runs that face away
 * from the viewer. The constructor uploads the indices as SortByFacing returns them, because the
 * runs kept beside them refer to that order. PrepareHull adds a further buffer once an outline
 * needs it. MeshCache keeps one GpuMesh for each mesh, found by address and dropped when its weak
 * pointer expires.
 */
#include "engine/render/gl/GpuMesh.h"

#include <bit>
#include <map>

namespace Rubbleyard {
namespace {

using PackedDirection = glm::vec<4, std::int8_t>;

struct Vertex {
    Vec3 position;
    PackedDirection normal;
    Color32 color;
};

// Scales to the range of a signed byte, so (0.6, 0.8, 0) becomes (76, 102, 0). The fourth byte is
// padding.
PackedDirection Pack(const Vec3& direction) {
    return {glm::round(Normalized(direction) * 127.0f), 0};
}

Vec3 NormalOf(const Mesh& mesh, std::size_t vertex) {
    return mesh.normals.empty() ? Axis::Up : mesh.normals[vertex];
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : indexCount(static_cast<std::uint32_t>(mesh.indices.size())) {
    std::vector<Vertex> packed(mesh.positions.size());
    for (std::size_t i = 0; i < packed.size(); ++i) {
        packed[i] = {mesh.positions[i], Pack(NormalOf(mesh, i)),
                     mesh.colors.empty() ? Color32::From(Color::White) : mesh.colors[i]};
    }
    FacingRuns sorted = SortByFacing(mesh);
    runs = std::move(sorted.runs);
    closed = sorted.closed;
    // Comes before the uploads because the index buffer's binding is stored in the bound vertex
    // array. The attributes below then read from `vertices`, still the bound array buffer.
    glBindVertexArray(layout);
    Gl::Upload(GL_ARRAY_BUFFER, vertices, packed, GL_STATIC_DRAW);
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, indices, sorted.indices, GL_STATIC_DRAW);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void GpuMesh::PrepareHull(const Mesh& mesh) {
    if (hullDirections) return;
    const auto place = [&](std::size_t vertex) {
        const Vec3& position = mesh.positions[vertex];
        return std::array{position.x, position.y, position.z};
    };
    // Vertices at one place share the sum of their normals, so the hull does not split at hard
    // edges. At a cube's corner, three axis normals add up to (1, 1, 1), packed as 73 in each
    // axis.
    std::map<std::array<float, 3>, Vec3> sums;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) sums[place(i)] += NormalOf(mesh, i);
    std::vector<PackedDirection> directions;
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) directions.push_back(Pack(sums[place(i)]));

    glBindVertexArray(layout);
    Gl::Upload(GL_ARRAY_BUFFER, hullDirections.emplace(), directions, GL_STATIC_DRAW);
    Gl::SetAttribute(3, 4, GL_BYTE, sizeof(PackedDirection), 0);
}

void GpuMesh::Draw(const SubMesh& run, PassStats& stats) const {
    if (run.indexCount == 0) return;
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   std::bit_cast<const void*>(run.firstIndex * sizeof(std::uint32_t)));
    stats.triangles += static_cast<int>(run.indexCount / 3);
    ++stats.drawCalls;
}

void GpuMesh::DrawFacing(const Vec4& viewer, PassStats& stats) const {
    SubMesh pending;
    for (const auto& [run, rearmostPlane] : runs) {
        // The viewer is behind even the rearmost plane, so no triangle of the run can face it.
        if (Dot(rearmostPlane, viewer) < 0) continue;
        // Joins neighbouring runs into one call. If indices 0-5, 6-11 and 18-23 are kept and 12-17
        // skipped, the calls are 0-11 and 18-23. An empty pending run is ignored by Draw.
        if (pending.firstIndex + pending.indexCount != run.firstIndex)
            Draw(std::exchange(pending, {run.firstIndex}), stats);
        pending.indexCount += run.indexCount;
    }
    Draw(pending, stats);
}

GpuMesh& MeshCache::Get(const MeshPtr& mesh) {
    // The entry, and with it the upload, is made only if the address is new. The mesh must not be
    // null. References stay valid as the map grows, until DropUnused erases their entry.
    return entries.try_emplace(mesh.get(), mesh).first->second.buffers;
}

void MeshCache::DropUnused() {
    std::erase_if(entries, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace Rubbleyard
