/*
 * Plans the proving ground as plain data. ProvingGroundPlan starts from grass and a list of
 * places, lays a square track with ramps, then a row of walls to shoot at, and encloses the whole.
 * The helpers add to the one MapPlan they are given, and later paint covers earlier paint, so the
 * order of the calls shapes the ground.
 */
#include <array>

#include "content/maps/MapPlan.h"
#include "content/maps/Pieces.h"
#include "content/props/Props.h"
#include "content/voxels/Palette.h"

// A firing range in the middle of a test track. North is +z.
namespace Rubbleyard {
namespace {

using namespace Pieces;

constexpr float TrackInside = 28;
constexpr float TrackOutside = 39;
constexpr float TrackMiddle = (TrackInside + TrackOutside) / 2;
// Yaw 0 faces north, so this turns a piece towards the player, who starts south of the walls.
constexpr float South = 180;

/// From the softest to the toughest, which is their order from left to right.
constexpr std::array<PieceKind, MaterialLevelCount> Walls{{
    {"PlantWall", Building, plant, 200},
    {"JellyWall", Building, human, 300},
    {"WoodWall", Building, tree, 300},
    {"PlasterWall", Building, plaster, 400},
    {"BrickWall", Building, brick, 600},
    {"MetalWall", Building, metal, 800},
    {"ArmourWall", Building, extrame, 1000},
    {"BedrockWall", Building, none, 1000},
}};
constexpr PieceKind Target{"Target", Rooted, tree, 20};
constexpr PieceKind Watchtower{"Watchtower", Rooted, tree, 600};

/// A slab that rises from the ground at `foot`, along the way that `foot` faces.
void AddRamp(MapPlan& map, const Site& foot, float width, float length, float angle) {
    constexpr float Border = 0.5f;
    // The slab's top starts at `foot`, and this depth brings the lower edge of its far end exactly
    // down to the ground, so that no gap opens beneath. For a length of 9 and an angle of 12, the
    // depth is about 1.91 and the top ends about 1.87 above the ground.
    const float depth = length * std::tan(Radians(angle));
    const Quat tilt = foot.Rotation() * Quat::Euler(-angle, 0, 0);
    const auto strip = [&](float x, float stripWidth, const Color& color) {
        const Vec3 center = foot.Position() + tilt * Vec3(x, -depth / 2, length / 2);
        map.blocks.push_back({center, {stripWidth, depth, length}, color, tilt});
    };
    strip(0, width - 2 * Border, Palette::Orange);
    for (const float side : {-1.0f, 1.0f}) strip(side * (width - Border) / 2, Border, Palette::White);
}

void LayTrack(MapPlan& map) {
    GroundPlan& ground = map.ground;
    const auto square = [](float half) { return Plot::Around({}, Vec2(2 * half)); };
    // Each smaller square covers the middle of the one before, which leaves one striped kerb
    // between 39 and 40 metres from the middle and another between 27 and 28.
    ground.PaintChecks(square(TrackOutside + 1), 1, Palette::Red, Palette::White);
    ground.Paint(square(TrackOutside), Palette::Asphalt);
    ground.PaintChecks(square(TrackInside), 1, Palette::Red, Palette::White);
    ground.PaintChecks(square(TrackInside - 1), 6, Palette::Sand, Palette::Sand.Shaded(0.96f));
    for (int side = 0; side < 4; ++side) {
        for (float x = -29; x < 29; x += 4) {
            ground.Paint(Plot{{x, TrackMiddle}, {x + 2, TrackMiddle + 0.25f}}.Turned(side), Palette::White);
        }
    }
    ground.PaintChecks({{-1.5f, -TrackInside}, {1.5f, -TrackOutside}}, 1, Palette::White, Palette::Black);

    // This ramp and the next face each other with their raised ends about 8.4 metres apart, which
    // makes a jump in both directions.
    AddRamp(map, {TrackMiddle + 2, -10}, 6, 9, 12);
    AddRamp(map, {TrackMiddle + 2, 16, South}, 6, 9, 12);
    AddRamp(map, {-TrackMiddle - 2, 10, South}, 6, 8, 18);
    AddRamp(map, {21, 0}, 6, 8, 15);
    AddRamp(map, {-21, 0}, 6, 6, 10);
    map.Stack(Props::Crate, {21, 15}, 3, Props::CrateSide);
    for (float x = -15; x <= 15; x += 10) map.Put(Props::Cone, {{x, TrackMiddle}});
}

void LayRange(MapPlan& map) {
    constexpr float LaneWidth = 4;
    constexpr float WallLine = 8;
    constexpr Color LaneColor = Color::Hex(0x7fae6a);
    map.ground.Paint({{-17, -12}, {17, WallLine + 2}}, Palette::Stone);
    map.ground.PaintChecks({{-16, -5}, {16, -4.5f}}, 0.5f, Palette::Amber, Palette::Black);
    // Eight lanes of 4 metres start at -16, which puts the walls at -14, -10 and so on up to 14.
    float x = -LaneWidth * static_cast<float>(Walls.size()) / 2;
    for (const PieceKind& wall : Walls) {
        map.ground.Paint({{x + 0.25f, -4}, {x + LaneWidth - 0.25f, WallLine + 1}}, LaneColor);
        map.Put(wall, {{x + LaneWidth / 2, WallLine, South}});
        x += LaneWidth;
    }
    // The four in front of the walls stand at 4 and 12 metres to either side, on the borders
    // between lanes, and so leave the middle of each wall in view.
    map.Put(Target,
            {{-4, 0, South}, {4, 0, South}, {-12, 1.5f, South}, {12, 1.5f, South}, {-6, 24, South}, {6, 24, South}});
    map.Put(Scarecrow, {{-8, 2, South}, {8, 2, South}});
    map.Put(Watchtower, {{-12, 18, South}});
    map.Put(WaterTower, {{11, 19, South}});
    map.Put(Container, {{-21, 21, South}, {20, -22}});
    map.Put(Cottage, {{0, 17, South}});
    map.Put(Pine, {{-41.8f, 41.8f}, {41.8f, 41.8f}, {-41.8f, -41.8f}, {41.8f, -41.8f}, {-23, -23}, {-19, -24}});
}

// The first two vehicles stand 10 metres south of the inner ramps and face them.
MapPlaces Places() {
    return {
        .respawns = {{0, -9}, {-3, -9}, {3, -9}},
        .vehicles = {{21, -10}, {-21, -10}, {-5, -TrackMiddle, 90}, {10, -17}, {-10, -17}},
        .explosives = {{0, 4.5f}, {-12, 18}, {11, 19}, {19, 13.5f}, {23, 13.5f}, {5, 13}},
        .pickups = {{-2, -3}, {2, -3}, {-8, -7}, {8, -7}},
        .sliceables = {{6, -2.5f}, {7.5f, -2.5f}, {-6, -2.5f}, {-7.5f, -2.5f}},
        .characters = {{-14, -8}, {14, -8}, {-6, -20}, {6, -20}, {-7, 12}, {7, 11}},
        .weapons = {{-15, -11, 20}, {15, -11, 340}, {-3, -22, 70}, {3, -22, 290}},
        .population = 4,
    };
}

}  // namespace

MapPlan ProvingGroundPlan() {
    MapPlan map{.ground = GroundPlan(Palette::Grass), .places = Places()};
    // The track goes first because its sand fills the infield and would cover the range's paint.
    LayTrack(map);
    LayRange(map);
    map.Enclose(Palette::LightGrey, Palette::Red);
    return map;
}

}  // namespace Rubbleyard
