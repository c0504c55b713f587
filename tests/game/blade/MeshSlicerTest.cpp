/*
 * Checks the slicer at two levels: `CutMesh` on bare meshes, and `CutIntoPieces` on a scene object
 * whose renderer, name and materials change with the cut. Volume and gap measures show whether the
 * pieces are closed and lose nothing. The chaining of cut segments into outlines is compared with
 * a plain reference method on random input.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/scene/Random.h"
#include "game/blade/MeshSlicer.h"
#include "oracles/PlainOutlines.h"
#include "support/MeshMeasures.h"
#include "support/WorldTest.h"

namespace Rubbleyard::Tavrensk {
namespace {

class Slicer : public WorldTest {
protected:
    static const Mesh& MeshOn(const SceneObject* object) { return *object->Require<MeshRenderer>().mesh; }

    SceneObject& cube = SceneObject::Create("Cube").Add<MeshRenderer>(Primitives::Box()).Object();
    MaterialPtr cap = MakeMaterial({.name = "Cap"});
};

TEST_F(Slicer, PiecesAreClosedAndAddUpHoweverOftenTheyAreCut) {
    for (MeshPtr mesh : {Primitives::Box(), Primitives::Sphere(), Primitives::Cylinder()}) {
        for (int cut = 0; cut < 4; ++cut) {
            const Vec3 normal = Random().OnUnitSphere();
            // The distance term puts the plane through the centre of the bounds. Passing 1 again
            // on later cuts adds the new cap to the sub-mesh that holds the earlier ones.
            const auto [left, right] = MeshSlicer::CutMesh(*mesh, {normal, -Dot(normal, mesh->bounds.Center())}, 1);
            EXPECT_NEAR(VolumeOf(*left) + VolumeOf(*right), VolumeOf(*mesh), 1e-4f);
            for (const MeshPtr& piece : {left, right}) {
                EXPECT_GT(VolumeOf(*piece), 0);
                EXPECT_LT(GapOf(*piece), 1e-4f);
            }
            // Going on with the larger piece keeps the volumes well above the tolerance and cuts
            // through existing caps too.
            mesh = VolumeOf(*left) > VolumeOf(*right) ? left : right;
        }
    }
}

TEST_F(Slicer, TheTargetKeepsWhatIsBehindThePlaneAndAllCapsShareASubMesh) {
    cube.GetTransform().SetPose({10, 0, 0}, Quat::Euler(0, 90, 0));
    cube.GetTransform().SetLocalScale(Vec3(2));
    // Scaled by 2, the cube spans x from 9 to 11. The plane at 10.5 leaves 1.5 of 2 behind it,
    // which is 0.75 of the unscaled mesh volume measured below.
    const auto [kept, other] = MeshSlicer::CutIntoPieces(cube, {10.5f, 0, 0}, Axis::Right, cap).value();

    EXPECT_EQ(kept, &cube);
    EXPECT_EQ(kept->Name() + ", " + other->Name(), "left side, right side");
    EXPECT_NEAR(VolumeOf(MeshOn(kept)), 0.75f, 1e-5f);
    EXPECT_THAT(other->Require<MeshRenderer>().WorldBounds().min, IsNear({10.5f, -1, -1}));
    const std::span<const std::uint32_t> caps = MeshOn(kept).Indices(1);
    // Mesh normals are local: the quarter turn about y takes local forward to world right, the
    // direction in which the kept piece's cap faces.
    EXPECT_THAT(MeshOn(kept).normals[caps[0]], IsNear(Axis::Forward));
    EXPECT_TRUE(std::ranges::any_of(caps, [&](auto index) { return MeshOn(&cube).uvs[index] == Vec2(0.5f); }));

    // A second cut with the same cap material must reuse its slot rather than append a third one.
    MeshSlicer::CutIntoPieces(*other, {}, Axis::Up, cap);
    EXPECT_THAT(other->Require<MeshRenderer>().materials, testing::ElementsAre(PlainMaterial(), cap));
    EXPECT_EQ(MeshOn(other).SubMeshCount(), 2u);
}

TEST_F(Slicer, ACornerOnThePlaneCountsAsRightAndALoneCornerGivesOneTriangle) {
    const Mesh triangle{.positions = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}},
                        .normals = std::vector(3, Axis::Back),
                        .uvs = {{0, 0}, {0, 1}, {1, 0}},
                        .tangents = std::vector<Vec4>(3),
                        .indices = {0, 1, 2}};
    // The top corner lies exactly on the plane y = 2. Were it counted as left, the first mesh
    // would get a triangle without area.
    EXPECT_TRUE(MeshSlicer::CutMesh(triangle, {Axis::Up, -2}, 1)[0]->IsEmpty());

    const auto [tip, foot] = MeshSlicer::CutMesh(triangle, {Axis::Up, -1.5f}, 1);
    // The slanted edge from (0, 2) to (2, 0) meets y = 1.5 after a quarter of its length, so its
    // uv goes from (0, 1) to (0.25, 0.75).
    EXPECT_THAT(tip->uvs, testing::Contains(Vec2(0.25f, 0.75f)));
    EXPECT_EQ(tip->Indices(0).size(), 3u);
    // The part below the cut has four corners, hence two triangles.
    EXPECT_EQ(foot->Indices(0).size(), 6u);
    EXPECT_EQ(foot->Indices(1).size(), 6u);
}

TEST_F(Slicer, ALargePieceGetsWideIndices) {
    // Indices of 16 bits reach only 65,536 vertices. The gap check would show indices that had
    // been cut short.
    const auto [left, right] = MeshSlicer::CutMesh(*Primitives::Cylinder(0.5f, 1, 4000), {Axis::Up, 0}, 1);
    EXPECT_EQ(left->indexFormat, IndexFormat::Bits32);
    EXPECT_LT(GapOf(*left), 1e-3f);
}

TEST_F(Slicer, WithoutTangentsOrMaterialsNothingChanges) {
    auto& renderer = cube.Require<MeshRenderer>();
    EXPECT_FALSE(MeshSlicer::CutIntoPieces(cube, {}, Axis::Up, nullptr));
    Mesh bare = *renderer.mesh;
    bare.tangents.clear();
    renderer.mesh = FinishMesh(bare);
    EXPECT_FALSE(MeshSlicer::CutIntoPieces(cube, {}, Axis::Up, cap));

    // Both refusals must come before any change: no new name, no cap material and no second
    // object.
    EXPECT_EQ(cube.Name(), "Cube");
    EXPECT_EQ(renderer.materials.size(), 1u);
    EXPECT_EQ(RootObjects().size(), 1u);
}

TEST_F(Slicer, ChainsAsThePlainMethodDoesThroughForksAndNearMisses) {
    for (int round = 0; round < 200; ++round) {
        std::vector<Vec3> segments;
        for (int end = 0; end < 60; ++end) {
            // So few grid points are drawn that many ends meet at one, which makes the forks.
            const Vec3 node{Random().Int(0, 3), Random().Int(0, 3), Random().Int(0, 1)};
            const Vec3 nudge{Random().Int(-1, 1), Random().Int(-1, 1), Random().Int(-1, 1)};
            // In odd rounds the ends move by up to 4e-6 per axis, 75 times less than the grid
            // spacing, so ends at one point nearly meet without being equal.
            segments.push_back(node * 3e-4f + nudge * (round % 2 == 0 ? 0 : 4e-6f));
        }
        EXPECT_TRUE(ChainOutlines(segments) == Plain::ChainOutlines(segments)) << round;
    }
}

}  // namespace
}  // namespace Rubbleyard::Tavrensk
