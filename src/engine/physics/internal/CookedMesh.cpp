/*
 * Cooks meshes for collision and searches the result. A convex mesh is cut down to its outermost
 * vertices and wrapped in a hull, which a search scans facet by facet; any other keeps its own
 * triangles, with a Bullet tree over them that a search walks node by node. A search can also fill
 * a caller's `Nearby` from a wider box and read from that while later boxes stay inside.
 * `MeshCooker` cooks at once or hands a large mesh to a worker, whose result a later call swaps
 * in.
 */
#include "engine/physics/internal/CookedMesh.h"

#include <algorithm>
#include <numeric>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btConvexHullComputer.h>

#include "engine/physics/internal/BulletMath.h"

namespace Rubbleyard {
namespace {

/// A mesh with more indices than this takes over a millisecond to cook.
constexpr std::size_t LargeMeshIndices = 4500;
/// A hull is spanned by the vertices that lie farthest along the directions of a lattice this many cells out.
constexpr int HullLatticeReach = 2;

/// Leaves a few dozen vertices, on which every later test of the hull depends for its speed.
std::vector<Vec3> OutermostVertices(const Mesh& mesh) {
    const Vec3 size = glm::max(mesh.bounds.Size(), ShortestDirection);
    std::vector<Vec3> outermost;
    for (int x = 0; x <= HullLatticeReach; ++x) {
        for (int y = -HullLatticeReach; y <= HullLatticeReach; ++y) {
            for (int z = -HullLatticeReach; z <= HullLatticeReach; ++z) {
                // Skips the zero vector, whose gcd is 0, and repeats such as (0, 2, 2), which
                // points the way (0, 1, 1) does. Negative x is left out because each direction
                // also yields its least vertex, the farthest one the opposite way. That leaves 57
                // directions and 114 entries, in which a vertex may occur more than once.
                if (std::gcd(x, std::gcd(y, z)) != 1) continue;
                // Dividing by the size spreads the directions as if the mesh filled a cube, so a
                // long thin plank is sampled evenly too.
                const Vec3 direction = Vec3(x, y, z) / size;
                const auto [least, most] =
                    std::ranges::minmax(mesh.positions, {}, [&](const Vec3& vertex) { return Dot(vertex, direction); });
                outermost.insert(outermost.end(), {least, most});
            }
        }
    }
    return outermost;
}

MeshPtr HullOf(const Mesh& mesh) {
    constexpr int FewestFacesOfASolid = 4;
    const std::vector<Vec3> points = OutermostVertices(mesh);
    btConvexHullComputer computer;
    computer.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    Mesh hull;
    if (computer.faces.size() < FewestFacesOfASolid) return FinishMesh(hull);
    for (int i = 0; i < computer.vertices.size(); ++i) {
        hull.positions.push_back(points[computer.original_vertex_index[i]]);
    }
    for (int face = 0; face < computer.faces.size(); ++face) {
        const btConvexHullComputer::Edge& first = computer.edges[computer.faces[face]];
        const int apex = first.getSourceVertex();
        // Cuts the face into a fan. For corners a, b, c, d the first edge a-b is passed over, b-c
        // gives (a, b, c), c-d gives (a, c, d), and d-a ends the loop because it leads back to the
        // apex.
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != apex;
             edge = edge->getNextEdgeOfFace()) {
            for (const int corner : {apex, edge->getSourceVertex(), edge->getTargetVertex()}) {
                hull.indices.push_back(corner);
            }
        }
    }
    return FinishMesh(std::move(hull));
}

std::unique_ptr<btTriangleIndexVertexArray> ViewOf(const Mesh& mesh) {
    btIndexedMesh view;
    view.m_numTriangles = static_cast<int>(mesh.indices.size() / 3);
    view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.indices.data());
    view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    view.m_numVertices = static_cast<int>(mesh.positions.size());
    view.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.positions.data());
    view.m_vertexStride = sizeof(Vec3);

    auto triangles = std::make_unique<btTriangleIndexVertexArray>();
    triangles->addIndexedMesh(view);
    triangles->setPremadeAabb(ToBullet(mesh.bounds.min), ToBullet(mesh.bounds.max));
    return triangles;
}

}  // namespace

CookedMesh::CookedMesh(const MeshPtr& source, bool convex) : surface(convex ? HullOf(*source) : source) {
    if (convex) return;
    triangles = ViewOf(*surface);
    // The shape keeps a bare pointer to `triangles`, which in turn points into `surface`; their
    // order in the class destroys the tree first. `true` asks for quantized nodes, the only kind
    // that the searches here read.
    tree = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
}

CookedMesh::~CookedMesh() = default;

const std::shared_ptr<const CookedMesh>& CookedMesh::UnitCube() {
    static const auto cube = [] {
        Mesh corners;
        for (int i = 0; i < 8; ++i) corners.positions.push_back(Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f);
        return std::make_shared<const CookedMesh>(FinishMesh(std::move(corners)), true);
    }();
    return cube;
}

Facet CookedMesh::FacetAt(std::size_t index) const {
    const std::uint32_t* corners = &surface->indices[3 * index];
    return {surface->positions[corners[0]], surface->positions[corners[1]], surface->positions[corners[2]]};
}

CookedMesh::Search::Search(const CookedMesh& mesh, const Bounds& box) : mesh(mesh), box(box) {
    if (!Intersect(box, mesh.surface->bounds)) return;
    const int facets = static_cast<int>(mesh.surface->indices.size() / 3);
    if (!mesh.tree) {
        end = facets;
        return;
    }
    const btOptimizedBvh& bvh = *mesh.tree->getOptimizedBvh();
    bvh.quantizeWithClamp(low, ToBullet(box.min), 0);
    bvh.quantizeWithClamp(high, ToBullet(box.max), 1);
    // A binary tree with one facet to a leaf has 2n - 1 nodes: 5 facets make 5 leaves and 4 inner
    // nodes, so 9. Here `next` counts nodes, whereas without a tree it counts facets.
    end = 2 * facets - 1;
}

CookedMesh::Search::Search(const CookedMesh& mesh, const Bounds& box, Nearby& nearby, const Vec3& reach)
    : Search(mesh, box) {
    if (end == 0 || !mesh.tree) return;
    bool within = nearby.mesh == &mesh;
    for (int i = 0; i < 3; ++i) within = within && nearby.low[i] <= low[i] && high[i] <= nearby.high[i];
    // `Keep` walks the tree with `end` as its node count, so it has to run before `end` becomes
    // the number of leaves.
    if (!within) Keep(nearby, reach);
    leaves = nearby.leaves.data();
    end = static_cast<int>(nearby.leaves.size());
}

void CookedMesh::Search::Keep(Nearby& nearby, const Vec3& reach) const {
    btOptimizedBvh& bvh = *mesh.tree->getOptimizedBvh();
    bvh.quantizeWithClamp(nearby.low, ToBullet(box.min - reach), 0);
    bvh.quantizeWithClamp(nearby.high, ToBullet(box.max + reach), 1);
    for (int i = 0; i < 3; ++i) {
        nearby.low[i] = std::min(nearby.low[i], low[i]);
        nearby.high[i] = std::max(nearby.high[i], high[i]);
    }
    nearby.mesh = &mesh;
    nearby.leaves.clear();

    // A node's quantized box holds those of all below it, so the walk reaches exactly the leaves whose own boxes
    // overlap the one searched. Those that overlap a smaller box within this one are therefore all kept here.
    const QuantizedNodeArray& nodes = bvh.getQuantizedNodeArray();
    for (int node = 0; node < end;) {
        const btQuantizedBvhNode& at = nodes[node];
        const bool near = testQuantizedAabbAgainstQuantizedAabb(nearby.low, nearby.high, at.m_quantizedAabbMin,
                                                                at.m_quantizedAabbMax);
        // Nodes lie in depth-first order, so 1 steps into a node's children or past a leaf, and
        // the escape index jumps over a whole subtree, 7 nodes for one with 4 leaves. A leaf
        // stores its triangle in that same field, so it must not be asked for an escape index.
        node += near || at.isLeafNode() ? 1 : at.getEscapeIndex();
        if (!near || !at.isLeafNode()) continue;
        const unsigned short* min = at.m_quantizedAabbMin;
        const unsigned short* max = at.m_quantizedAabbMax;
        nearby.leaves.push_back(
            {{min[0], min[1], min[2]}, {max[0], max[1], max[2]}, mesh.FacetAt(at.getTriangleIndex())});
    }
}

bool CookedMesh::Search::Next(Facet& facet) {
    if (leaves) {
        while (next < end) {
            const Nearby::Leaf& leaf = leaves[next++];
            if (testQuantizedAabbAgainstQuantizedAabb(low, high, leaf.low, leaf.high)) {
                facet = leaf.facet;
                return true;
            }
        }
        return false;
    }
    if (!mesh.tree) {
        while (next < end) {
            // Written even for facets that fail the test, so `facet` means something only when the
            // result is true.
            facet = mesh.FacetAt(next++);
            if (Intersect(box, facet.Box())) return true;
        }
        return false;
    }

    // The library's own walk cannot be ended early, and most searches need only their first facet.
    const QuantizedNodeArray& nodes = mesh.tree->getOptimizedBvh()->getQuantizedNodeArray();
    while (next < end) {
        const btQuantizedBvhNode& node = nodes[next];
        const bool near =
            testQuantizedAabbAgainstQuantizedAabb(low, high, node.m_quantizedAabbMin, node.m_quantizedAabbMax);
        next += near || node.isLeafNode() ? 1 : node.getEscapeIndex();
        if (near && node.isLeafNode()) {
            facet = mesh.FacetAt(node.getTriangleIndex());
            return true;
        }
    }
    return false;
}

void CookedMesh::VisitAlong(const Vec3& from, const Vec3& to, const std::function<void(const Facet&)>& visit) const {
    if (!tree) {
        for (std::size_t i = 0; i < surface->indices.size() / 3; ++i) visit(FacetAt(i));
        return;
    }

    struct Relay final : btNodeOverlapCallback {
        std::function<void(int)> call;
        void processNode(int /*part*/, int index) override { call(index); }
    } relay;
    relay.call = [&](int index) { visit(FacetAt(index)); };
    tree->getOptimizedBvh()->reportRayOverlappingNodex(&relay, ToBullet(from), ToBullet(to));
}

const std::shared_ptr<const CookedMesh>& MeshCooker::Cook(const MeshPtr& mesh, bool convex) {
    if (IsBusy()) {
        // While the worker runs, the old form is given and `mesh` is not looked at. If the kind
        // has changed, the old form is of no use, so the call waits for the worker instead.
        if (current.convex == convex && !job.IsCompleted()) return current.cooked;
        // The job writes into `next`, so it has to end before `next` is moved out. Emptying `next`
        // is what clears `IsBusy`.
        job.Complete();
        current = std::exchange(next, {});
    }
    if (current.source == mesh && current.convex == convex) return current.cooked;

    // A worker is used only if an earlier form of the same kind can stand in meanwhile, so a first
    // cook is done on the spot. A mesh of 1500 triangles has 4500 indices and is still cooked
    // here; one of 1501 goes to the worker.
    if (current.cooked && current.convex == convex && mesh->indices.size() > LargeMeshIndices) {
        next = {mesh, convex};
        job = Job([this] { next.Cook(); });
    } else {
        current = {mesh, convex};
        current.Cook();
    }
    return current.cooked;
}

}  // namespace Rubbleyard
