#include "content/maps/Map.h"

#include "content/maps/Land.h"
#include "content/maps/Population.h"
#include "content/maps/ProgressScreen.h"
#include "content/props/Sliceables.h"
#include "content/scenes/PlayScene.h"
#include "content/vehicles/Vehicles.h"
#include "content/voxels/Breakable.h"
#include "content/weapons/Explosives.h"
#include "content/weapons/Pickups.h"
#include "game/sandbox/LoadVoxelSceneHelper.h"

namespace Rubbleyard {
namespace {

/// The buildings wait for their turn behind the progress screen; the small things build themselves at once.
LoadVoxelSceneHelper& PlacePieces(const std::vector<Piece>& pieces) {
    auto& buildUp = SceneObject::Create("Build-up").Add<LoadVoxelSceneHelper>();
    for (const Piece& piece : pieces) {
        Kelmora::VoxelObject& voxels = Place(piece);
        voxels.notBuildOnStart = piece.kind.stance == Stance::Building;
        if (voxels.notBuildOnStart) buildUp.voxelObjects.emplace_back(voxels);
    }
    CreateProgressScreen();
    return buildUp;
}

/// A pair, so that one sets off the other.
void PlaceBarrels(const Site& site) {
    constexpr Vec3 HalfGap{0.45f, 0, 0.15f};
    for (const Vec3& offset : {-HalfGap, HalfGap}) Explosives::Barrel().Instantiate({site.Position() + offset});
}

/// Sets out what the plan only keeps places for: vehicles, explosives, pickups and things to slice.
void Furnish(const MapPlaces& places) {
    std::vector<Vec3> respawnPoints;
    for (const Site& site : places.respawns) respawnPoints.push_back(site.Position());
    BuildPlayScene({.respawnPoints = respawnPoints});
    for (const Site& site : places.explosives) PlaceBarrels(site);
    Vehicles::Park(places.vehicles);
    PlacePickups(places.pickups);
    for (std::size_t i = 0; i < places.sliceables.size(); ++i) Sliceables::Place(i, places.sliceables[i]);
}

}  // namespace

Kelmora::VoxelObject& Place(const Piece& piece) {
    const float lift = -InfoOf(piece.kind.model).bounds.min.y;
    return PieceTemplate(piece.kind).Instantiate({piece.site.Position(lift), piece.site.Rotation()});
}

void BuildMap(const MapPlan& plan) {
    CreateLand(plan.ground, plan.blocks);
    LoadVoxelSceneHelper& buildUp = PlacePieces(plan.pieces);
    Furnish(plan.places);
    Populate(plan.places, buildUp);
}

}  // namespace Rubbleyard
