#pragma once

#include <algorithm>

#include "content/maps/Map.h"
#include "content/voxels/ModelLibrary.h"
#include "game/voxel/VoxelObject.h"
#include "support/play/Driver.h"

namespace Rubbleyard {

/// The town, with the player starting `distance` metres from the front of the first piece of that model; with nobody
/// about unless `peopled`.
inline RunDesc InFrontOf(std::string_view model, float distance, bool peopled = true) {
    return {.build = [=] {
        MapPlan town = TownPlan();
        if (!peopled) town.places.population = 0;
        if (!peopled) town.places.residents = 0;
        const Site& site =
            std::ranges::find(town.pieces, model, [](const Piece& piece) { return piece.kind.model; })->site;
        const Vec3 start = site.Position() + site.Rotation() * Axis::Forward * (InfoOf(model).bounds.max.z + distance);
        town.places.respawns = {{start.x, start.z}};
        BuildMap(town);
    }};
}

/// The voxels of the first piece of that model.
inline Kelmora::VoxelObject& PieceNamed(std::string_view model) {
    return *Ref(Ref(FindObject(model))->GetInTree<Kelmora::VoxelObject>());
}

/// Where in the world the cells that are left lie.
inline std::vector<Vec3> CellsLeftOf(const Kelmora::VoxelObject& voxels) {
    const Kelmora::VoxelData& grid = voxels.Data();
    std::vector<Vec3> cells;
    for (int index = 0; index < grid.CellCount(); ++index) {
        if (!grid.IsActive(index)) continue;
        cells.push_back(voxels.meshFiler->GetTransform().PointToWorld(Kelmora::To3D(index, grid.Size())));
    }
    return cells;
}

inline Vec3 CellNearest(const Kelmora::VoxelObject& voxels, const Vec3& point) {
    return std::ranges::min(CellsLeftOf(voxels), {}, [&](const Vec3& cell) { return DistanceSquared(cell, point); });
}

}  // namespace Rubbleyard
