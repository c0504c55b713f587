#pragma once

#include <string_view>
#include <vector>

#include "content/maps/GroundPlan.h"
#include "content/voxels/PieceKind.h"
#include "engine/math/Quat.h"

namespace Rubbleyard {

/// A place on the ground, and the way that something there faces.
struct Spot {
    float x = 0;
    float z = 0;
    float yaw = 0;
    float height = 0;

    /// The point `lift` metres above it.
    Vec3 Position(float lift = 0) const { return {x, height + lift, z}; }
    Quat Rotation() const { return Quat::Euler(0, yaw, 0); }
};

/// A model that stands on a spot.
struct Piece {
    PieceKind kind;
    Spot spot;
};

/// A plain box that is as fixed as the ground: a wall, a platform or, tilted, a ramp.
struct Block {
    Vec3 center;
    Vec3 size;
    Color color;
    Quat rotation;
};

/// Free ground that a map keeps for what is not part of its plan. Each list starts with the spot that is best seen from
/// the first respawn point.
struct MapPlaces {
    /// All face forward, which is how the player starts.
    std::vector<Spot> respawns;
    /// With room for a tank, and open road ahead.
    std::vector<Spot> vehicles;
    /// Beside something worth blowing up.
    std::vector<Spot> explosives;
    std::vector<Spot> pickups;
    std::vector<Spot> sliceables;
    std::vector<Spot> characters;
};

/// A map as plain data, from which the game builds the scene and the asset maker draws the map's picture.
struct MapPlan {
    GroundPlan ground;
    std::vector<Block> blocks;
    std::vector<Piece> pieces;
    MapPlaces places;

    void Put(const PieceKind& kind, std::initializer_list<Spot> spots);
    /// A pyramid of cubes, `rows` high, centred on `spot`.
    void Stack(const PieceKind& kind, const Spot& spot, int rows, float cubeSide);
    /// A low wall along the edge of the ground.
    void Enclose(const Color& wall, const Color& coping);
};

MapPlan TownPlan();
MapPlan ProvingGroundPlan();

}  // namespace Rubbleyard
