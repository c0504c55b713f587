/*
 * Checks that sorting a mesh's triangles into runs, each with a plane, lets a viewer skip runs
 * without losing a triangle that faces it. The test joins a sphere and 40 scattered boxes into one
 * mesh, then applies the skip rule itself from many points. The seed is fixed, so a failure can be
 * repeated.
 */
#include <gtest/gtest.h>

#include "engine/math/RandomGenerator.h"
#include "engine/render/FacingRuns.h"
#include "engine/render/Primitives.h"

namespace Rubbleyard {
namespace {

TEST(FacingRuns, SkipsHalfOfAVoxelMeshButNeverATriangleThatFacesTheViewer) {
    RandomGenerator random(1);
    Mesh mesh = *Primitives::Sphere(1, 6);
    const MeshPtr box = Primitives::Box();
    for (int copy = 0; copy < 40; ++copy) {
        const Vec3 offset = random.InsideUnitSphere() * 5.0f;
        // Taken before the box's corners are appended, so that its indices, which count from 0,
        // are shifted to where those corners land.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        for (const std::uint32_t index : box->indices) mesh.indices.push_back(first + index);
        for (const Vec3& corner : box->positions) mesh.positions.push_back(corner + offset);
    }
    const FacingRuns sorted = SortByFacing(mesh);
    ASSERT_EQ(sorted.indices.size(), mesh.indices.size());
    EXPECT_TRUE(sorted.closed);

    const auto skippedFrom = [&](const Vec3& eye) {
        std::size_t skipped = 0;
        for (const auto& [run, plane] : sorted.runs) {
            // An eye behind the plane must be behind each triangle of the run, which the winding
            // below confirms.
            if (Dot(plane, Vec4(eye, 1)) >= 0) continue;
            skipped += run.indexCount;
            for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
                const auto corner = [&](std::uint32_t k) { return mesh.positions[sorted.indices[i + k]]; };
                EXPECT_LT(Dot(Cross(corner(1) - corner(0), corner(2) - corner(0)), eye - corner(0)), 0);
            }
        }
        return skipped;
    };
    for (int view = 0; view < 50; ++view) skippedFrom(random.InsideUnitSphere() * 9.0f);
    // This eye is beyond the boxes in x, y and z, so three of the six faces of each look away:
    // half its indices.
    EXPECT_GE(skippedFrom(Vec3(20)), 40 * box->indices.size() / 2);
    EXPECT_EQ(SortByFacing(*box).runs.size(), 6u) << "as small as a piece of debris";

    // Takes two triangles off the last box, which leaves a hole.
    mesh.indices.resize(mesh.indices.size() - 6);
    EXPECT_FALSE(SortByFacing(mesh).closed);
}

}  // namespace
}  // namespace Rubbleyard
