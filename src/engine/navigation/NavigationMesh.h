#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/NavigationBakeDesc.h"

namespace Rubbleyard {

/// Where one can walk. Private to the engine; the game asks through `Navigation`.
class NavigationMesh {
public:
    /// A point on the mesh.
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 position;
    };

    struct Route {
        std::vector<dtPolyRef> polygons;
        /// The goal, or the nearest to it that one can get.
        Spot end;
    };

    /// How far, along each axis, something may be from the mesh and still count as standing on it.
    static constexpr Vec3 StandingReach{1.5f, 2, 1.5f};

    /// Takes over `baked`, which must be initialised.
    explicit NavigationMesh(std::shared_ptr<dtNavMesh> baked);

    dtNavMesh& Detour() const { return *mesh; }

    /// The nearest spot among the polygons that reach into a box around `point`.
    std::optional<Spot> Nearest(const Vec3& point, const Vec3& reach) const;
    Route Plan(const Spot& start, const Spot& goal) const;
    /// The shortest line through a run of polygons, both ends included.
    std::vector<Vec3> Corners(const Vec3& from, const Vec3& to, std::span<const dtPolyRef> polygons) const;
    /// `spot` at the height of the mesh's detailed surface.
    Vec3 OnSurface(const Spot& spot) const;

private:
    std::shared_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

/// Makes the mesh for `triangles`, three world-space corners to each; null when there is nowhere to walk.
/// Any thread may call it.
std::unique_ptr<NavigationMesh> BakeNavigationMesh(std::span<const Vec3> triangles, const NavigationBakeDesc& desc);

}  // namespace Rubbleyard
