#pragma once

#include <string_view>
#include <vector>

#include "content/maps/GroundPlan.h"
#include "content/voxels/PieceKind.h"
#include "engine/math/Quat.h"

namespace Rubbleyard {

/// A place on the ground, and the way that something there faces.
struct Site {
    float x = 0;
    float z = 0;
    float yaw = 0;
    float height = 0;

    /// The point `lift` metres above it.
    Vec3 Position(float lift = 0) const { return {x, height + lift, z}; }
    Quat Rotation() const { return Quat::Euler(0, yaw, 0); }
};

/// A model that stands on a site.
struct Piece {
    PieceKind kind;
    Site site;
};

/// A plain box that is as fixed as the ground: a wall, a platform or, tilted, a ramp.
struct Block {
    Vec3 center;
    Vec3 size;
    Color color;
    Quat rotation;
};

/// Free ground that a map keeps for what is not part of its plan. Each list starts with the site that is best seen from
/// the first respawn point.
struct MapPlaces {
    /// All face forward, which is how the player starts.
    std::vector<Site> respawns;
    /// With room for a tank, and open road ahead.
    std::vector<Site> vehicles;
    /// Beside something worth blowing up.
    std::vector<Site> explosives;
    std::vector<Site> pickups;
    std::vector<Site> sliceables;
    /// Where characters appear, and what they wander between.
    std::vector<Site> characters;
    /// Where weapons lie about.
    std::vector<Site> weapons;
    /// How many characters the map keeps, and how many of them are there from the start, on the last sites.
    int population = 10;
    std::size_t residents = 0;
};

/// A map as plain data, from which the game builds the scene and the asset maker draws the map's picture.
struct MapPlan {
    GroundPlan ground;
    std::vector<Block> blocks;
    std::vector<Piece> pieces;
    MapPlaces places;

    void Put(const PieceKind& kind, std::initializer_list<Site> sites);
    /// A pyramid of cubes, `rows` high, centred on `site`.
    void Stack(const PieceKind& kind, const Site& site, int rows, float cubeSide);
    /// A low wall along the edge of the ground.
    void Enclose(const Color& wall, const Color& coping);
};

MapPlan TownPlan();
MapPlan ProvingGroundPlan();

}  // namespace Rubbleyard
