/*
 * Builds two houses, a barn, a water tower, a factory and a petrol station, and registers them by
 * name with the shared building settings. All but the water tower start from a Structure shell, to
 * which roofs, openings and furniture are added. Porches, barn doors and pump islands are drawn as
 * a right half in a model of their own, mirrored there and then stamped, so that the uneven
 * building around them is not mirrored as well. AddPorch and AddSawtoothRoof take measurements of
 * the shell, so their arguments must change with it.
 */
#include "models/town/Structure.h"

namespace Rubbleyard {
namespace {

using namespace Palette;
using enum Side;

/// A roofed deck in front of a wall at `wallZ`, with a gap in its rail for the door.
void AddPorch(Model& house, int halfWidth, int wallZ, const Color& roof) {
    const int edge = wallZ + 8;
    Model half;
    half.Box({0, 0, wallZ + 1}, {halfWidth, 0, edge}, Wood);
    // Posts at x 5 and, once mirrored, at -5 leave the nine voxels between them open for the door.
    for (const int x : {5, halfWidth}) half.Box({x, 1, edge}, {x, 13, edge}, White);
    half.Box({5, 4, edge}, {halfWidth, 4, edge}, White).Box({halfWidth, 4, wallZ + 1}, {halfWidth, 4, edge}, White);
    // The balusters stand on every second voxel and stop short of the corner post: a half width of
    // 17 gives 7, 9, 11, 13 and 15.
    for (int x = 7; x < halfWidth - 1; x += 2) half.Box({x, 1, edge}, {x, 3, edge}, White);
    half.Wedge({0, 14, wallZ + 1}, {halfWidth + 1, 16, edge + 1}, Back, roof);
    house.Stamp(half.Mirror());
}

// The positions are fixed for a house with a half width of 17, where the sofa's back at x -16
// touches the wall.
void AddParlour(Model& house, const Color& sofa) {
    house.Box({-15, 1, -2}, {-12, 2, 7}, sofa).Box({-16, 1, -2}, {-16, 4, 7}, sofa);
    house.Box({8, 4, 0}, {13, 4, 6}, White).Box({10, 1, 2}, {11, 3, 4}, DarkWood);
}

Model Cottage() {
    Structure house({17, 18, 15}, Siding(Yellow), LightWood);
    house.Band(0, 1, Stone).Corners(White).GableRoof(Along::X, 14, DarkRed, White);
    const WindowStyle window{.shutters = DarkGreen};
    house.Door(Front, 0, White).Windows(Front, {-11, 11}, 6, {}).Door(Back, 8, White).Windows(Back, {-8}, 6, window);
    for (const Side side : {Left, Right}) {
        house.Windows(side, {-7, 7}, 6, window).Windows(side, {0}, 21, {.halfWidth = 1, .height = 4, .hasBars = false});
    }
    // A dormer and the chimney.
    house.Box({-4, 21, 5}, {4, 27, 13}, Yellow)
        .Box({-3, 22, 13}, {3, 27, 13}, White)
        .Box({-2, 23, 13}, {2, 26, 13}, Glass);
    // The dormer's roof starts at z 0, under the ridge of the main roof, so the two meet without a
    // gap. At the front it overhangs the dormer's wall by one voxel.
    house.Gable({-6, 28, 0}, {6, 31, 14}, Along::Z, DarkRed);
    house.Box({10, 24, -6}, {13, 36, -3}, Brick).Box({9, 37, -7}, {14, 37, -2}, Stone);
    // Here 15 is the shell's half depth, so the deck begins on the first voxel in front of the
    // wall.
    AddPorch(house, 17, 15, DarkRed);
    AddParlour(house, Teal);
    return house;
}

Model Villa() {
    Structure house({17, 31, 16}, Siding(SkyBlue), LightWood);
    house.Band(0, 1, Stone).Corners(White).Band(16, 16, White).Storey(0, 16, LightWood);
    house.GableRoof(Along::Z, 16, Navy.Shaded(1.25f), White);
    house.Door(Front, 0, White).Windows(Front, {-11, 11}, 6, {}).Windows(Left, {5}, 6, {}).Windows(Right, {-5}, 6, {});
    for (const Side side : AllSides) house.Windows(side, {-8, 8}, 21, {.shutters = Navy, .flowers = Pink});
    // Frame and pane share one layer: the smaller glass disc replaces the middle of the white one,
    // so it has to come second.
    house.Cylinder(Along::Z, {0, 37, 16}, 3.5f, 1, White).Cylinder(Along::Z, {0, 37, 16}, 2.5f, 1, Glass);
    house.Box({-11, 37, -8}, {-8, 49, -5}, Brick).Box({-12, 50, -9}, {-7, 50, -4}, Stone);
    AddPorch(house, 17, 16, Navy.Shaded(1.25f));
    AddParlour(house, Coral);
    return house;
}

Model Barn() {
    const Color boards = Red.Shaded(0.88f);
    Structure barn({21, 21, 26}, Siding(boards), Sand);
    barn.Corners(White).GableRoof(Along::Z, 20, DarkGrey.Shaded(1.2f), White).Band(20, 20, Paint(White));
    for (const Side side : {Front, Back}) {
        // The white panel goes on first and its middle is cut out, which leaves a frame one voxel
        // wide around the loft opening.
        barn.Door(side, 0, White, 8, 16).Panel(side, {-4, 24}, {4, 32}, White).Panel(side, {-3, 25}, {3, 31}, Air);
    }
    for (const Side side : {Left, Right}) barn.Windows(side, {-15, 0, 15}, 9, {.height = 5});

    // The doors are slid open.
    Model door;
    // The leaf hangs at z 27, one voxel in front of the wall, and starts at x 10 to stay clear of
    // the doorway.
    door.Box({10, 1, 27}, {20, 17, 27}, boards.Shaded(0.85f)).Walls({10, 1, 27}, {20, 17, 27}, White, Along::Z);
    door.Line({10, 1, 27}, {20, 17, 27}, White).Line({20, 1, 27}, {10, 17, 27}, White);
    barn.Stamp(door.Mirror());
    barn.Box({-2, 40, -2}, {2, 45, 2}, White)
        .Pyramid({-4, 46, -4}, {4, 49, 4}, boards)
        .Box({0, 50, 0}, {0, 53, 0}, Gold);

    // The loft's floor lies on layer 19 with a bale on layers 20 to 27. The opening above the
    // front door starts on layer 25, so the top of the bale shows through it.
    barn.Box({-20, 19, 8}, {20, 19, 25}, Wood).Box({-3, 20, 20}, {3, 27, 25}, Yellow);
    barn.Box({-20, 1, -20}, {-13, 4, -6}, Yellow).Box({-20, 5, -17}, {-16, 8, -9}, Amber);
    return barn.Repeat(Model().Box({12, 1, 0}, {20, 6, 0}, Wood), {0, 0, -14}, {0, 0, 12}, 3);
}

Model WaterTower() {
    // This needs no walls or storeys, so it is a plain model, given the voxel size of the
    // buildings to keep their scale.
    Model tower(Structure::Voxel);
    Model trestle;
    // One corner post and the braces of one side are enough: turned to the four sides, they give
    // four legs and a closed frame.
    trestle.Box({7, 0, 7}, {8, 34, 8}, DarkWood);
    for (const int y : {12, 23}) trestle.Box({-7, y, 8}, {7, y, 8}, Wood);
    trestle.Line({-7, 12, 8}, {7, 23, 8}, Wood).Line({7, 23, 8}, {-7, 34, 8}, Wood);
    for (const Side side : AllSides) tower.Stamp(trestle.Facing(side));
    tower.Box({-11, 35, -11}, {11, 35, 11}, Wood);
    // The inner cylinder is as long as the outer one and leaves the tank open at both ends. The
    // platform on layer 35 and the roof from layer 53 close it.
    tower.Cylinder(Along::Y, {0, 36, 0}, 10.5f, 17, SkyBlue).Cylinder(Along::Y, {0, 36, 0}, 8.9f, 17, Air);
    // Paint colours only voxels that are already there, so a square slab leaves a hoop on the
    // round wall and doesn't fill the tank.
    for (const int y : {38, 50}) tower.Box({-11, y, -11}, {11, y, 11}, Paint(White));
    // The wall curves away towards the sides, so the text is painted at each depth from 6 to 10,
    // and each part of a letter shows where it meets the wall.
    for (int out = 6; out <= 10; ++out) tower.Text("H2O", {0, 42, out}, Front, Paint(Navy));
    // Stacks four discs, two layers each, with radii 11.5, 8.2, 4.9 and 1.6.
    for (int step = 0; step < 4; ++step) {
        tower.Cylinder(Along::Y, {0, 53 + step * 2, 0}, 11.5f - static_cast<float>(step) * 3.3f, 2, Red);
    }
    return tower.PivotOnGround();
}

/// North lights: a row of roofs that each climb to a wall of glass.
void AddSawtoothRoof(Model& hall, const Int3& corner) {
    constexpr int Teeth = 3;
    // The division must come out even, or a strip at the right end stays uncovered. A half width
    // of 34 gives 69 voxels, so each tooth is 23 wide.
    const int width = (2 * corner.x + 1) / Teeth;
    Model tooth;
    tooth.Wedge({0, 0, -corner.z}, {width - 1, 9, corner.z}, Right, Brick);
    // Stopping one voxel short at both ends in z keeps the end walls of the tooth in brick.
    tooth.Box({0, 0, 1 - corner.z}, {width - 1, 9, corner.z - 1}, Paint(Slate));
    tooth.Box({width - 1, 2, 3 - corner.z}, {width - 1, 7, corner.z - 3}, Glass);
    // The same slope two layers lower hollows the tooth and leaves a thin roof. It stops at width
    // - 2 to spare the glass wall at width - 1.
    tooth.Wedge({0, -2, 1 - corner.z}, {width - 2, 7, corner.z - 1}, Right, Air);
    hall.Repeat(tooth, {-corner.x, corner.y + 1, 0}, {width, 0, 0}, Teeth);
}

Model Factory() {
    constexpr Int3 Corner{34, 30, 22};
    Structure hall(Corner, Brickwork(Brick), Concrete);
    hall.Band(0, 2, Grey).Band(30, 30, Stone, 1).Corners(Brick.Shaded(0.8f));
    AddSawtoothRoof(hall, Corner);
    const WindowStyle pane{.halfWidth = 3, .height = 10, .frame = DarkGreen, .isArched = true};
    hall.Door(Front, 0, Amber, 9, 17).Panel(Front, {-9, 15}, {9, 17}, Stripes(Along::Y, 1, Steel, LightGrey));
    hall.Windows(Front, {-27, -16, 16, 27}, 7, pane).Sign(Front, {0, 21}, 17, "FACTORY", Cream, DarkRed);
    hall.Windows(Back, {-24, -8, 8, 24}, 7, pane).Windows(Right, {-12, 0, 12}, 7, pane);
    hall.Windows(Left, {-12, 0}, 7, pane).Door(Left, 13, DarkGreen);

    const Vec3 stack{-39, 0, -12};
    hall.Box({-45, 0, -18}, {-34, 14, -6}, Brick.Shaded(0.8f));
    hall.Cylinder(Along::Y, stack, 4.9f, 45, Behind(Brick)).Cylinder(Along::Y, stack, 3.9f, 80, Behind(Brick));
    hall.Box({-44, 60, -17}, {-35, 75, -7}, Paint(Stripes(Along::Y, 4, Red, White)));
    // The flue is cut last so that it opens the rim too. It runs from layer 1 to 80, the rim's
    // upper layer, and leaves layer 0 as a base.
    hall.Cylinder(Along::Y, stack + Vec3(0, 79, 0), 4.9f, 2, DarkGrey)
        .Cylinder(Along::Y, stack + Vec3(0, 1, 0), 2.3f, 80, Air);

    // A conveyor that runs through a press.
    hall.Box({-24, 1, -14}, {24, 3, -10}, Gunmetal).Box({-24, 4, -14}, {24, 4, -10}, Rubber);
    // The press is open along x, so the belt can run through it.
    hall.Walls({-5, 1, -16}, {5, 13, -8}, Amber, Along::X, 2).Box({-1, 14, -13}, {1, 20, -11}, Steel);
    // The crates start at x -21 and stand 10 apart, so the third fills -1 to 1, right under the
    // press's ram.
    return hall.Repeat(Model().Box({0, 5, -13}, {2, 7, -11}, LightWood), {-21, 0, 0}, {10, 0, 0}, 5);
}

Model PetrolStation() {
    Structure station({20, 21, 11}, White, LightGrey);
    station.Band(0, 2, DarkGreen).Band(16, 17, Amber).FlatRoof(Grey, DarkGreen);
    const WindowStyle pane{.halfWidth = 5, .height = 8, .frame = DarkGreen, .hasBars = false};
    station.Door(Front, 0, DarkGreen).Windows(Front, {-12, 12}, 5, pane);
    station.Windows(Left, {0}, 5, pane).Windows(Right, {0}, 5, pane).Box({-16, 1, -5}, {-3, 5, -3}, Amber);

    // The canopy, high enough for a lorry, with the pumps under it.
    station.Box({-26, 22, 11}, {26, 22, 54}, White).Walls({-27, 21, 12}, {27, 24, 55}, DarkGreen);
    station.Walls({-27, 22, 12}, {27, 22, 55}, Amber);
    station.Box({-11, 23, 54}, {11, 30, 55}, Amber).Text("FUEL", {0, 24, 55}, Front, DarkRed);
    Model island;
    island.Box({0, 0, 32}, {19, 0, 36}, Concrete).Box({16, 1, 33}, {17, 21, 35}, White);
    // The white and black boxes go through the full depth of the pump, so its display shows on
    // both faces.
    island.Box({6, 1, 33}, {10, 9, 35}, Red).Box({7, 6, 33}, {9, 8, 35}, White).Box({7, 7, 33}, {9, 7, 35}, Black);
    island.Box({11, 3, 34}, {11, 7, 34}, Rubber).Box({7, 10, 34}, {9, 11, 34}, Lamplight);
    return station.Stamp(island.Mirror());
}

}  // namespace

void AddOutskirts(AssetList& assets) {
    assets.AddModel("Cottage", Cottage, BuildingDesc);
    assets.AddModel("Villa", Villa, BuildingDesc);
    assets.AddModel("Barn", Barn, BuildingDesc);
    assets.AddModel("WaterTower", WaterTower, BuildingDesc);
    assets.AddModel("Factory", Factory, BuildingDesc);
    assets.AddModel("PetrolStation", PetrolStation, BuildingDesc);
}

}  // namespace Rubbleyard
