/*
 * Turns a scene's triangles into a Detour mesh with Recast. `BakeNavigationMesh` cuts the work
 * down to the space that the scene and the description share, and a `Baker` takes it through its
 * stages: triangles to solid cells, those to open space, that to regions, outlines, polygons and
 * heights, and these to one packed tile. Each later stage reads what earlier ones left in the
 * `Baker`'s fields, so their order is fixed. A failed stage throws; a scene without polygons gives
 * null.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/navigation/NavigationMesh.h"

namespace Rubbleyard {
namespace {

// In square metres, like the next; `Covering` turns both into cells. At the default cell size of
// 0.15, 3 becomes 133 cells and 25 becomes 1111.
constexpr float SmallestIslandArea = 3;
constexpr float MergedRegionArea = 25;
constexpr float LongestEdge = 12;
constexpr float OutlineErrorInCells = 1.3f;
constexpr float HeightSampleSpacing = 0.75f;
constexpr float HeightError = 0.04f;
// Recast rounds heights up and then adds a cell, which would leave feet hovering.
constexpr float HeightBiasInCells = 1.5f;
// Detour's default query filter passes over a polygon whose flags are all zero, so each one needs
// a bit set.
constexpr unsigned short WalkableFlag = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, const char* stage) {
    if (!succeeded) throw std::runtime_error(std::string("the navigation bake failed at its ") + stage);
}

/// One run of the pipeline from triangles to a mesh.
class Baker {
public:
    Baker(const NavigationBakeDesc& bakeDesc, const Bounds& bakeVolume) : desc(bakeDesc), volume(bakeVolume) {}

    std::unique_ptr<NavigationMesh> Run(std::span<const Vec3> triangles) {
        Rasterize(triangles);
        FindWalkableCells();
        MakePolygons();
        RemoveHeightBias();
        // Packing fails without polygons, so that case has to be caught first to give null and not
        // an exception.
        return polygons->npolys > 0 ? std::make_unique<NavigationMesh>(Pack()) : nullptr;
    }

private:
    int Across(float metres) const { return static_cast<int>(std::round(metres / desc.cellSize)); }
    int Upward(float metres) const { return static_cast<int>(std::round(metres / desc.cellHeight)); }
    int Covering(float area) const { return static_cast<int>(area / (desc.cellSize * desc.cellSize)); }

    void Rasterize(std::span<const Vec3> triangles) {
        Int2 size;
        rcCalcGridSize(&volume.min.x, &volume.max.x, desc.cellSize, &size.x, &size.y);
        Check(rcCreateHeightfield(&context, *solid, size.x, size.y, &volume.min.x, &volume.max.x, desc.cellSize,
                                  desc.cellHeight),
              "grid");
        const float flatEnough = std::cos(Radians(desc.steepestSlope));
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const Vec3 &a = triangles[i], &b = triangles[i + 1], &c = triangles[i + 2];
            // Triangles that are too steep, or wound so that their normal points down, still
            // become solid cells and block the way; they only can't be stood on. At 45 degrees the
            // normal's y must exceed 0.707: a slope of 30 degrees has 0.866 and passes, one of 60
            // has 0.5 and does not.
            const unsigned char area = Normalized(Cross(b - a, c - a)).y > flatEnough ? RC_WALKABLE_AREA : RC_NULL_AREA;
            Check(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, *solid), "triangles");
        }
    }

    void FindWalkableCells() {
        const int height = Upward(desc.walkerHeight);
        const int step = Upward(desc.highestStep);
        // Has to run before the ledge filter, whose verdicts it would otherwise override.
        rcFilterLowHangingWalkableObstacles(&context, step, *solid);
        rcFilterLedgeSpans(&context, height, step, *solid);
        rcFilterWalkableLowHeightSpans(&context, height, *solid);
        Check(rcBuildCompactHeightfield(&context, height, step, *solid, *open), "open space");
        // Draws the ground in by the walker's radius, 2 cells by default, so that a path for its
        // centre keeps its body off the walls.
        Check(rcErodeWalkableArea(&context, Across(desc.walkerRadius), *open), "wall margins");
    }

    void MakePolygons() {
        Check(rcBuildDistanceField(&context, *open), "distance field");
        Check(rcBuildRegions(&context, *open, 0, Covering(SmallestIslandArea), Covering(MergedRegionArea)), "regions");
        Check(rcBuildContours(&context, *open, OutlineErrorInCells, Across(LongestEdge), *outlines), "outlines");
        Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons), "polygons");
        Check(rcBuildPolyMeshDetail(&context, *polygons, *open, HeightSampleSpacing, HeightError, *heights), "heights");
        std::fill_n(polygons->flags, polygons->npolys, WalkableFlag);
    }

    // Polygon corners are whole cells counted from `bmin`, so lowering that lowers them all; the
    // detail corners are positions in their own right and go down one by one. By default both drop
    // by 1.5 * 0.025 = 0.0375.
    void RemoveHeightBias() {
        const float bias = HeightBiasInCells * desc.cellHeight;
        polygons->bmin[1] -= bias;
        for (int vertex = 0; vertex < heights->nverts; ++vertex) heights->verts[vertex * 3 + 1] -= bias;
    }

    std::shared_ptr<dtNavMesh> Pack() const {
        dtNavMeshCreateParams params{.verts = polygons->verts,
                                     .vertCount = polygons->nverts,
                                     .polys = polygons->polys,
                                     .polyFlags = polygons->flags,
                                     .polyAreas = polygons->areas,
                                     .polyCount = polygons->npolys,
                                     .nvp = polygons->nvp,
                                     .detailMeshes = heights->meshes,
                                     .detailVerts = heights->verts,
                                     .detailVertsCount = heights->nverts,
                                     .detailTris = heights->tris,
                                     .detailTriCount = heights->ntris,
                                     .walkableHeight = desc.walkerHeight,
                                     .walkableRadius = desc.walkerRadius,
                                     .walkableClimb = desc.highestStep,
                                     .cs = desc.cellSize,
                                     .ch = desc.cellHeight,
                                     .buildBvTree = true};
        rcVcopy(params.bmin, polygons->bmin);
        rcVcopy(params.bmax, polygons->bmax);

        unsigned char* data = nullptr;
        int size = 0;
        Check(dtCreateNavMeshData(&params, &data, &size), "packing");
        auto mesh = std::make_shared<dtNavMesh>();
        const bool loaded = dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA));
        // The mesh frees the data itself only once it has taken it in; after a failed load it is
        // still ours.
        if (!loaded) dtFree(data);
        Check(loaded, "loading");
        return mesh;
    }

    NavigationBakeDesc desc;
    Bounds volume;
    rcContext context{false};
    Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::unique_ptr<NavigationMesh> BakeNavigationMesh(std::span<const Vec3> triangles, const NavigationBakeDesc& desc) {
    const Bounds scene = Bounds::Around(triangles);
    // Gives even a flat floor a volume with some height: one at y = 0 reaches up to 1.8 by
    // default.
    const Vec3 headroom = Axis::Up * desc.walkerHeight;
    const Bounds volume{glm::max(scene.min, desc.volume.min), glm::min(scene.max + headroom, desc.volume.max)};
    // A scene beyond the volume gives a negative size: one that starts at x = 120, against a limit
    // of 100, gives -20.
    if (glm::any(glm::lessThan(volume.Size(), Vec3(desc.cellSize)))) return nullptr;
    return Baker(desc, volume).Run(triangles);
}

}  // namespace Rubbleyard
