/*
 * Builds meshes by appending vertices and indices to a `Mesh`, which `FinishMesh` then turns into
 * the result. The box lays out its faces one by one, while the sphere and the cylinder describe an
 * outline that `AddSweep` turns round the y axis. Faces that meet at a hard edge share no
 * vertices, so that each keeps its own normal.
 */
#include "engine/render/Primitives.h"

namespace Rubbleyard::Primitives {
namespace {

std::uint32_t AddVertex(Mesh& mesh, const Vec3& position, const Vec3& normal, const Vec3& tangent, const Vec2& uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.tangents.emplace_back(tangent, 1);
    mesh.uvs.push_back(uv);
    return static_cast<std::uint32_t>(mesh.positions.size() - 1);
}

/// Leaves out a triangle that has two corners in one place, as those at a pole do.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const std::vector<Vec3>& at = mesh.positions;
    if (at[a] != at[b] && at[b] != at[c] && at[c] != at[a]) mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// A point of an outline that is swept round the y axis; x is its distance from the axis.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
};

/// Sweeps a profile that is given from the bottom up.
void AddSweep(Mesh& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto rows = static_cast<std::uint32_t>(profile.size());
    for (int segment = 0; segment <= segments; ++segment) {
        // The seam repeats the first angle exactly, so that the surface closes.
        const float angle = 2 * Pi * static_cast<float>(segment % segments) / static_cast<float>(segments);
        const Vec3 out(std::cos(angle), 0, std::sin(angle));
        for (std::uint32_t row = 0; row < rows; ++row) {
            const auto [position, normal] = profile[row];
            // Counts with the unwrapped segment, so u reaches 1 at the seam although the angle
            // there is the first one again. A profile needs two points or more, or this divides by
            // zero.
            const Vec2 uv = Vec2(segment, row) / Vec2(segments, rows - 1);
            const std::uint32_t vertex = AddVertex(mesh, out * position.x + Axis::Up * position.y,
                                                   out * normal.x + Axis::Up * normal.y, Cross(out, Axis::Up), uv);
            if (segment == 0 || row == 0) continue;
            // Vertices run up a column before the next column starts, so `vertex - rows` is the
            // same row one segment back. With 2 rows, vertex 3 closes its quad with the triangles
            // 0, 1, 3 and 0, 3, 2.
            AddTriangle(mesh, vertex - rows - 1, vertex - rows, vertex);
            AddTriangle(mesh, vertex - rows - 1, vertex, vertex - 1);
        }
    }
}

}  // namespace

MeshPtr Box(const Vec3& size) {
    Mesh mesh{.name = "Box"};
    for (const Vec3& normal : {Axis::Right, Axis::Left, Axis::Up, Axis::Down, Axis::Forward, Axis::Back}) {
        // Shifting the components of an axis gives another axis at right angles to it, and the
        // cross product gives the third.
        const Vec3 across(normal.z, normal.x, normal.y);
        const Vec3 along = Cross(normal, across);
        std::uint32_t last = 0;
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec3 corner = normal * 0.5f + across * (uv.x - 0.5f) + along * (uv.y - 0.5f);
            last = AddVertex(mesh, corner * size, normal, across, uv);
        }
        AddTriangle(mesh, last - 3, last - 2, last - 1);
        AddTriangle(mesh, last - 3, last - 1, last);
    }
    return FinishMesh(std::move(mesh));
}

MeshPtr Sphere(float radius, int segments) {
    // Two bands are the least that leave a ring between the poles; 20 segments give 10 bands.
    const int bands = std::max(segments / 2, 2);
    std::vector<ProfilePoint> profile;
    for (int band = 0; band <= bands; ++band) {
        const float angle = Pi * static_cast<float>(band) / static_cast<float>(bands);
        // The float sine of `Pi` is not quite 0. Setting it to 0 puts the vertices of the top pole
        // in exactly one place, which `AddTriangle` needs to drop the flat triangles there.
        const Vec2 normal(band == bands ? 0 : std::sin(angle), -std::cos(angle));
        profile.push_back({normal * radius, normal});
    }
    Mesh mesh{.name = "Sphere"};
    AddSweep(mesh, profile, segments);
    return FinishMesh(std::move(mesh));
}

MeshPtr Cylinder(float radius, float height, int segments) {
    const float top = height / 2;
    Mesh mesh{.name = "Cylinder"};
    // Bottom cap, side and top cap are separate sweeps, so the rims have a vertex for each normal
    // and stay sharp.
    AddSweep(mesh, {{{0, -top}, {0, -1}}, {{radius, -top}, {0, -1}}}, segments);
    AddSweep(mesh, {{{radius, -top}, {1, 0}}, {{radius, top}, {1, 0}}}, segments);
    AddSweep(mesh, {{{radius, top}, {0, 1}}, {{0, top}, {0, 1}}}, segments);
    return FinishMesh(std::move(mesh));
}

}  // namespace Rubbleyard::Primitives
