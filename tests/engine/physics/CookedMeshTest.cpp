/*
 * Checks the searches of a cooked mesh against slower answers that are easier to believe: a fresh
 * walk of the tree for the search that keeps leaves between calls, and a trial of all facets for
 * the visits by box and by line. A further test pins down the property of the tree that keeping
 * leaves relies on. The meshes come from seeded generators, and the totals counted along the way
 * keep a test from passing because nothing was found.
 */
#include <vector>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <gtest/gtest.h>

#include "PhysicsTest.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/internal/CookedMesh.h"
#include "oracles/PlainGeometry.h"

namespace Rubbleyard {
namespace {

// The grid gives 24 * 24 * 2 = 1152 triangles with squares of 30 / 24 = 1.25, to which the 300
// loose ones are added.
constexpr int GroundCells = 24;
constexpr int Rubble = 300;
constexpr float GroundSize = 30;

/// Bumpy ground with loose triangles strewn over it, as a damaged town's meshes are.
MeshPtr Rubbleground(RandomGenerator& random) {
    Mesh mesh = HeightGrid(GroundCells, GroundSize / GroundCells, [&](int, int) { return random.Real(0, 0.5f); });
    for (int i = 0; i < Rubble; ++i) {
        const Vec3 center(random.Real(0, GroundSize), random.Real(0, 3), random.Real(0, GroundSize));
        for (int corner = 0; corner < 3; ++corner) {
            // The index is taken before its corner is appended, so it names the corner about to
            // come. Loose triangles share no corners with the ground or one another.
            mesh.indices.push_back(static_cast<std::uint32_t>(mesh.positions.size()));
            mesh.positions.push_back(center + random.InsideUnitSphere() * random.Real(0.05f, 1.5f));
        }
    }
    return FinishMesh(std::move(mesh));
}

std::vector<Facet> Found(CookedMesh::Search search) {
    std::vector<Facet> facets;
    for (Facet facet; search.Next(facet);) facets.push_back(facet);
    return facets;
}

// Order counts as well as content. A difference in size leaves this function at once, so the loop
// never reads past the shorter list.
void ExpectSame(const std::vector<Facet>& kept, const std::vector<Facet>& walked) {
    ASSERT_EQ(kept.size(), walked.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(kept[i].a, walked[i].a);
        EXPECT_EQ(kept[i].b, walked[i].b);
        EXPECT_EQ(kept[i].c, walked[i].c);
    }
}

// The kept leaves rest on this: a leaf that overlaps a box is reached by the walk, as every node above it does too.
TEST(CookedMeshTest, ANodeOfTheTreeHoldsEverythingBelowIt) {
    RandomGenerator random(7);
    const CookedMesh cooked(Rubbleground(random), false);
    btQuantizedBvh& tree = *cooked.Tree()->getOptimizedBvh();
    const QuantizedNodeArray& nodes = tree.getQuantizedNodeArray();
    for (int node = 0; node < nodes.size(); ++node) {
        // A leaf keeps a triangle's index in the field where an inner node keeps its escape index,
        // so it has no range to walk.
        if (nodes[node].isLeafNode()) continue;
        // Nodes are stored depth first, and the escape index counts a node with all below it: node
        // 4 with an escape index of 5 has nodes 5 to 8 below. The bounds compared are whole
        // numbers, so no tolerance is needed.
        for (int below = node + 1; below < node + nodes[node].getEscapeIndex(); ++below) {
            for (int axis = 0; axis < 3; ++axis) {
                ASSERT_LE(nodes[node].m_quantizedAabbMin[axis], nodes[below].m_quantizedAabbMin[axis]);
                ASSERT_GE(nodes[node].m_quantizedAabbMax[axis], nodes[below].m_quantizedAabbMax[axis]);
            }
        }
    }
}

TEST(CookedMeshTest, KeptLeavesFindWhatTheWalkFinds) {
    RandomGenerator random(11);
    const CookedMesh first(Rubbleground(random), false);
    const CookedMesh second(Rubbleground(random), false);
    // One record serves all the steps and both meshes, so leaves kept from one mesh must not
    // answer for the other.
    CookedMesh::Nearby nearby;
    Vec3 center(GroundSize / 2, 0.5f, GroundSize / 2);
    int facets = 0;
    for (int step = 0; step < 3000; ++step) {
        // Mostly a drift, now and then a jump, and every so often a search of the other mesh.
        center += random.Int(0, 50) == 0 ? random.InsideUnitSphere() * 10.0f : random.InsideUnitSphere() * 0.1f;
        center = glm::clamp(center, Vec3(0), Vec3(GroundSize, 2, GroundSize));
        // The box changes size at each step too, so it can outgrow the last one even when its
        // centre hardly moves.
        const Vec3 half = Vec3(random.Real(0.05f, 0.6f), random.Real(0.05f, 0.6f), random.Real(0.05f, 0.6f));
        const Bounds box{center - half, center + half};
        // The second mesh is searched at steps 0, 97, 194 and so on, and the step after each goes
        // back to the first, so the switch is tried both ways.
        const CookedMesh& mesh = step % 97 == 0 ? second : first;
        const std::vector<Facet> walked = Found(CookedMesh::Search(mesh, box));
        // The 0.3 is three times the longest drift of a step, while a jump can go far beyond it.
        ExpectSame(Found(CookedMesh::Search(mesh, box, nearby, Vec3(0.3f))), walked);
        facets += static_cast<int>(walked.size());
    }
    EXPECT_GT(facets, 3000);
}

// Corners are compared exactly and in order, which works for copies of the same mesh positions.
// The same triangle listed from another corner counts as different.
bool SameFacet(const Facet& a, const Facet& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c;
}

/// Whether any of a dense spread of points over the facet lies in the box.
bool PlainlyReachesInto(const Facet& facet, const Bounds& box) {
    // This tries 41 * 42 / 2 = 861 points, the three corners among them. A facet that clips the
    // box between points gives false, so only a true answer proves anything.
    constexpr int Steps = 40;
    for (int i = 0; i <= Steps; ++i) {
        for (int j = 0; i + j <= Steps; ++j) {
            const float u = static_cast<float>(i) / Steps;
            const float v = static_cast<float>(j) / Steps;
            if (box.Contains(facet.a + (facet.b - facet.a) * u + (facet.c - facet.a) * v)) return true;
        }
    }
    return false;
}

std::vector<Facet> AllFacets(const Mesh& mesh) {
    std::vector<Facet> facets;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        facets.push_back({mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                          mesh.positions[mesh.indices[i + 2]]});
    }
    return facets;
}

// The check runs one way: a visit may hand over more facets than the plain test finds, but may not
// leave one out.
TEST(CookedMeshTest, ASearchFindsEveryFacetThatReachesIntoItsBoxAndALineEveryOneItCrosses) {
    RandomGenerator random(13);
    const CookedMesh cooked(Rubbleground(random), false);
    const std::vector<Facet> all = AllFacets(cooked.Surface());
    int reaching = 0;
    int crossed = 0;
    for (int i = 0; i < 60; ++i) {
        const Vec3 center(random.Real(0, GroundSize), random.Real(0, 2), random.Real(0, GroundSize));
        const Vec3 half(random.Real(0.05f, 2), random.Real(0.05f, 2), random.Real(0.05f, 2));
        const Bounds box{center - half, center + half};
        std::vector<Facet> found;
        cooked.VisitWithin(box, [&](const Facet& facet) {
            found.push_back(facet);
            // The visit has to go on after each facet, or the list would end early.
            return true;
        });
        // Mostly down into the ground.
        const Vec3 way = random.OnUnitSphere();
        // The y part before scaling lies between -1.5 and -0.5, so the line always goes down, by
        // 0.25 at the least.
        const Vec3 to = center + Vec3(way.x, -std::abs(way.y) - 0.5f, way.z) * random.Real(0.5f, 6);
        const Bounds lineBox{glm::min(center, to), glm::max(center, to)};
        std::vector<Facet> along;
        cooked.VisitAlong(center, to, [&](const Facet& facet) { along.push_back(facet); });

        for (const Facet& facet : all) {
            // A facet whose box misses the other box reaches nowhere into it, and is left out to save time.
            if (Intersect(facet.Box(), box) && PlainlyReachesInto(facet, box)) {
                ++reaching;
                EXPECT_TRUE(std::ranges::any_of(found, [&](const Facet& f) { return SameFacet(f, facet); })) << i;
            }
            if (Intersect(facet.Box(), lineBox) &&
                Plain::SegmentToTriangle(center, to, {facet.a, facet.b, facet.c}) < 1e-6f) {
                ++crossed;
                EXPECT_TRUE(std::ranges::any_of(along, [&](const Facet& f) { return SameFacet(f, facet); })) << i;
            }
        }
    }
    EXPECT_GT(reaching, 300);
    EXPECT_GT(crossed, 20);
}

}  // namespace
}  // namespace Rubbleyard
