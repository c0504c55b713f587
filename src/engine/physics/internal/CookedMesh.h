#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Job.h"
#include "engine/physics/internal/Proximity.h"
#include "engine/render/Mesh.h"

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace Rubbleyard {

/// A mesh made ready for collision: its hull, or all its triangles with a tree to find them by. It never changes.
class CookedMesh {
public:
    class Search;

    /// The leaves of a mesh's tree that lie near a box, kept for later searches of boxes that stay within it.
    class Nearby {
    private:
        friend class Search;

        /// A copy of the facet spares the two look-ups that would find it in the mesh.
        struct Leaf {
            unsigned short low[3];
            unsigned short high[3];
            Facet facet;
        };

        /// Tells meshes apart only while they live, as the contacts of a pair are forgotten before a part is rebuilt.
        const CookedMesh* mesh = nullptr;
        unsigned short low[3]{};
        unsigned short high[3]{};
        std::vector<Leaf> leaves;
    };

    /// Finds, one at a time and in a fixed order, at least the facets that reach into a box.
    class Search {
    public:
        Search(const CookedMesh& mesh, const Bounds& box);
        /// Finds exactly what the search above does, in its order, but from the leaves that `nearby` keeps. When the
        /// box has left them, it first keeps those of a box wider by `reach` all round.
        Search(const CookedMesh& mesh, const Bounds& box, Nearby& nearby, const Vec3& reach);
        /// Returns false when there are no more.
        bool Next(Facet& facet);

    private:
        void Keep(Nearby& nearby, const Vec3& reach) const;

        const CookedMesh& mesh;
        Bounds box;
        unsigned short low[3]{};
        unsigned short high[3]{};
        int next = 0;
        int end = 0;
        /// Null when it walks the tree.
        const Nearby::Leaf* leaves = nullptr;
    };

    CookedMesh(const MeshPtr& source, bool convex);
    ~CookedMesh();

    /// From -0.5 to 0.5.
    static const std::shared_ptr<const CookedMesh>& UnitCube();

    /// Empty for the hull of a flat mesh.
    const Mesh& Surface() const { return *surface; }
    bool IsConvex() const { return !tree; }
    /// Null when convex.
    btBvhTriangleMeshShape* Tree() const { return tree.get(); }

    /// Visits at least the facets that reach into `box`, until `visit` returns false. Returns false if it did.
    template <class Visit>
    bool VisitWithin(const Bounds& box, Visit&& visit) const {
        Search search(*this, box);
        for (Facet facet; search.Next(facet);) {
            if (!visit(facet)) return false;
        }
        return true;
    }
    /// Visits at least the facets that the line passes through.
    void VisitAlong(const Vec3& from, const Vec3& to, const std::function<void(const Facet&)>& visit) const;

private:
    Facet FacetAt(std::size_t index) const;

    MeshPtr surface;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

/// Keeps one collider's cooked mesh up to date.
class MeshCooker {
public:
    /// The cooked form of `mesh`, or that of an earlier one while a worker is busy.
    const std::shared_ptr<const CookedMesh>& Cook(const MeshPtr& mesh, bool convex);
    /// A worker is busy: ask again later.
    bool IsBusy() const { return next.source != nullptr; }
    /// What the last `Cook` gave.
    const std::shared_ptr<const CookedMesh>& Cooked() const { return current.cooked; }

private:
    struct Batch {
        MeshPtr source;
        bool convex = false;
        std::shared_ptr<const CookedMesh> cooked;

        void Cook() { cooked = std::make_shared<const CookedMesh>(source, convex); }
    };

    Batch current;
    Batch next;
    Job job;
};

}  // namespace Rubbleyard
