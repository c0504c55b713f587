/*
 * Expands merged rectangles into flat lists, in which quad n owns vertices 4n to 4n + 3 and
 * indices 6n to 6n + 5. Each attribute list follows the order of the quads and, within a quad, the
 * order of `Corners`, which keeps positions, normals, colours and UVs in step. The full layout
 * starts from the bare one, so both have the same triangles.
 */
#include "game/voxel/MeshQuad.h"

#include <algorithm>
#include <array>

namespace Rubbleyard::Kelmora {
namespace {

constexpr std::size_t QuadVertices = 4;
constexpr std::size_t QuadIndices = 6;
constexpr std::array<Vec2, QuadVertices> QuadUvs{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
// Runs on past z, so that the two axes after any one need no wrapping.
constexpr std::array<Vec3, 5> Axes{Axis::Right, Axis::Up, Axis::Forward, Axis::Right, Axis::Up};

/// Makes an attribute list of the values that `valuesOf` gives for each quad.
template <class T, class ValuesOf>
void Fill(std::vector<T>& list, std::span<const MeshQuad> quads, ValuesOf valuesOf) {
    list.resize(quads.size() * QuadVertices);
    T* next = list.data();
    for (const MeshQuad& quad : quads) {
        const std::array<T, QuadVertices> values = valuesOf(quad);
        *next++ = values[0];
        *next++ = values[1];
        *next++ = values[2];
        *next++ = values[3];
    }
}

template <class T>
std::array<T, QuadVertices> AtEveryCorner(const T& value) {
    return {value, value, value, value};
}

// The order is first corner, along the height, along the width, opposite corner. For cell 2/0/1,
// axis 0, width 3 and height 2 that is 1.5/-0.5/0.5, 1.5/-0.5/2.5, 1.5/2.5/0.5 and 1.5/2.5/2.5.
std::array<Vec3, QuadVertices> Corners(const MeshQuad& quad) {
    const Vec3 bottomLeft = Vec3(quad.cell) - 0.5f;
    const Vec3 topLeft = bottomLeft + Axes[quad.axis + 1] * static_cast<float>(quad.width);
    const Vec3 alongHeight = Axes[quad.axis + 2] * static_cast<float>(quad.height);
    return {bottomLeft, bottomLeft + alongHeight, topLeft, topLeft + alongHeight};
}

}  // namespace

Mesh LayOutBareQuads(std::span<const MeshQuad> quads) {
    Mesh mesh;
    Fill(mesh.positions, quads, [](const MeshQuad& quad) { return Corners(quad); });
    mesh.indices.resize(quads.size() * QuadIndices);
    std::uint32_t* next = mesh.indices.data();
    std::uint32_t first = 0;
    for (const MeshQuad& quad : quads) {
        // The sign picks the winding: 1 gives the triangles 0-1-3 and 3-2-0, and -1 gives 0-3-1
        // and 3-0-2. A sign of 0 would repeat a corner and leave both without area.
        const int turn = quad.normal;  // NOLINT(bugprone-signed-char-misuse): a sign, -1 or 1, not a character
        *next++ = first;
        *next++ = first + 2 - turn;
        *next++ = first + 2 + turn;
        *next++ = first + 3;
        *next++ = first + 1 + turn;
        *next++ = first + 1 - turn;
        first += QuadVertices;
    }
    return mesh;
}

Mesh LayOutQuads(std::span<const MeshQuad> quads) {
    Mesh mesh = LayOutBareQuads(quads);
    // The normal points to the empty side: with the filled cells below, `normal` is -1 and the
    // vector runs up the axis.
    Fill(mesh.normals, quads,
         [](const MeshQuad& quad) { return AtEveryCorner(Axes[quad.axis] * static_cast<float>(-quad.normal)); });
    Fill(mesh.colors, quads, [](const MeshQuad& quad) { return AtEveryCorner(quad.color); });
    Fill(mesh.uvs, quads, [](const MeshQuad&) { return QuadUvs; });
    return mesh;
}

}  // namespace Rubbleyard::Kelmora
