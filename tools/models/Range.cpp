/*
 * Registers sample walls of different materials, a target and a watchtower. A wall pairs a brush,
 * which picks the colour cell by cell, with a labelled board on top. The walls go through one
 * helper that stores a recipe, and Wall runs when that recipe is called.
 */
#include "models/town/Structure.h"

namespace Rubbleyard {
namespace {

using namespace Palette;

constexpr float Voxel = 0.125f;
constexpr ModelDesc Sample{.fragments = FragmentSize{2.5f, 4}};

/// A sample of one material, with its name on a board along the top.
Model Wall(std::string_view name, const Brush& material, const Color& board) {
    Model wall(Voxel);
    wall.Box({-12, 0, -1}, {12, 18, 1}, material).Box({-14, 19, -1}, {14, 25, 1}, board);
    return wall.Text(name, {0, 20, 1}, Side::Front, White).PivotOnGround();
}

/// Bricks in a running bond.
Brush Bond(const Color& brick, const Color& mortar) {
    return Brush([=](const Int3& cell, const Color&) {
        // Mortar fills one row in three, and the upright joints shift by 3 from course to course:
        // rows 0 and 1 have them at x 0 and 6, rows 3 and 4 at x 3 and 9. Below y 0 the remainder
        // is not 2, so the wall must start at 0 or higher.
        const bool isJoint = cell.y % 3 == 2 || (cell.x + cell.y / 3 * 3) % 6 == 0;
        return isJoint ? mortar : brick;
    });
}

/// Plates with a rivet in each.
Brush Riveted(const Color& plate, const Color& rivet) {
    return Brush([=](const Int3& cell, const Color&) { return cell.x % 6 == 0 && cell.y % 7 == 2 ? rivet : plate; });
}

Model Target() {
    Model target(Voxel * 0.6f);
    target.Box({-4, 0, -3}, {4, 0, 2}, DarkWood).Box({-1, 1, -1}, {1, 20, -1}, Wood);
    for (float radius = 8.5f; const Color& ring : {White, Blue, Red, Yellow}) {
        // The discs shrink from 8.5 to 2.5 in the same place, so each later one leaves a ring of
        // the one before it.
        target.Cylinder(Along::Z, {0, 20, 0}, radius, 2, ring);
        radius -= 2;
    }
    return target.PivotOnGround();
}

Model Watchtower() {
    Model side(Structure::Voxel);
    side.Box({6, 0, 6}, {7, 40, 7}, DarkWood).Box({-6, 14, 7}, {6, 14, 7}, Wood).Line({-6, 14, 7}, {6, 27, 7}, Wood);
    side.Box({-9, 28, 0}, {9, 28, 9}, Wood).Box({-9, 29, 9}, {9, 32, 9}, Stripes(Along::X, 4, Red, White));
    Model tower(Structure::Voxel);
    // Four turned copies of one side give the four corner posts and railings, and the half deck
    // becomes a whole floor.
    for (const Side facing : AllSides) tower.Stamp(side.Facing(facing));
    return tower.Pyramid({-10, 41, -10}, {10, 46, 10}, Olive).PivotOnGround();
}

}  // namespace

void AddRange(AssetList& assets) {
    const auto addWall = [&](std::string name, std::string_view label, const Brush& material, const Color& board) {
        // The recipe copies `label` as a view, so its text must outlive the recipe, as the
        // literals below do.
        assets.AddModel(
            std::move(name), [=] { return Wall(label, material, board); }, Sample);
    };
    addWall("PlantWall", "PLANT", Patches({3, 2, 3}, 0.4f, Green, Lime), DarkGreen);
    addWall("JellyWall", "JELLY", Stripes(Along::Y, 4, Flesh, Pink), DarkRed);
    addWall("WoodWall", "WOOD", Stripes(Along::X, 3, Wood, LightWood), DarkWood);
    addWall("PlasterWall", "PLASTER", Patches({4, 2, 4}, 0.12f, Cream, White), Teal);
    addWall("BrickWall", "BRICK", Bond(Brick, Stone), Brick.Shaded(0.7f));
    addWall("MetalWall", "METAL", Riveted(Steel, Chrome), Slate);
    addWall("ArmourWall", "ARMOR", Riveted(Gunmetal, Amber), Black);
    addWall("BedrockWall", "ROCK", Patches({4, 3, 4}, 0.4f, Purple.Shaded(0.6f), DarkGrey), Navy);
    assets.AddModel("Target", Target, Sample);
    assets.AddModel("Watchtower", Watchtower, BuildingDesc);
}

}  // namespace Rubbleyard
