/*
 * Builds small town props from boxes and cylinders on a cell grid and registers them as assets. A
 * builder fills a Model and finishes with PivotOnGround. Later shapes replace earlier cells, and
 * drawing with Air removes them, so the order of the calls is part of the shape.
 */
#include "models/town/Structure.h"

namespace Rubbleyard {
namespace {

using namespace Palette;

constexpr float Voxel = 0.1f;
// Goes with the finer cells of 0.1 and 0.125. Fountain, Paddock and Container use
// Structure::Voxel, 0.2, and are registered with BuildingDesc instead.
constexpr ModelDesc Furniture{.fragments = FragmentSize{3, 5}};

Model StreetLamp() {
    Model lamp(Voxel);
    lamp.Box({-1, 0, -1}, {1, 6, 1}, Navy).Box({0, 7, 0}, {0, 33, 0}, Navy).Box({-1, 33, -1}, {1, 33, 1}, Navy);
    lamp.Box({-2, 34, -2}, {2, 38, 2}, Lamplight)
        .Box({-3, 39, -3}, {3, 39, 3}, Navy)
        .Box({-1, 40, -1}, {1, 41, 1}, Navy);
    return lamp.PivotOnGround();
}

Model Bench() {
    Model bench(Voxel);
    // Half a bench, from the middle at x 0 outwards. Mirror adds the other half, so the legs at x
    // 7 also appear at x -7.
    bench.Box({0, 4, -2}, {9, 4, 2}, Stripes(Along::Z, 2, Wood, LightWood));
    bench.Box({7, 0, -2}, {7, 9, -2}, Navy).Box({7, 0, 2}, {7, 3, 2}, Navy);
    bench.Box({0, 6, -2}, {9, 6, -2}, Wood).Box({0, 8, -2}, {9, 9, -2}, LightWood);
    return bench.Mirror().PivotOnGround();
}

Model Hydrant() {
    Model hydrant(Voxel);
    hydrant.Box({-2, 0, -2}, {2, 0, 2}, DarkRed).Box({-1, 1, -1}, {1, 7, 1}, Red).Box({-2, 6, -2}, {2, 6, 2}, Red);
    return hydrant.Box({-2, 4, 0}, {2, 4, 0}, Chrome).Dot({0, 8, 0}, Chrome).PivotOnGround();
}

Model PhoneBox() {
    Model box(Voxel);
    box.HollowBox({-5, 0, -5}, {5, 23, 5}, Red).Box({-4, 24, -4}, {4, 24, 4}, Red);
    Model side;
    // The panes take y 4 to 7, 9 to 12 and 14 to 17, and the red rows left between them read as
    // glazing bars. The plan is square, so one side drawn at z 5 fits the other walls once turned.
    side.Repeat(Model().Box({-3, 0, 5}, {3, 3, 5}, Glass), {0, 4, 0}, {0, 5, 0}, 3).Box({-3, 20, 5}, {3, 21, 5}, White);
    for (const Side facing : AllSides) box.Stamp(side.Facing(facing));
    return box.PivotOnGround();
}

Model Stall(const Color& cloth, const std::array<Color, 3>& wares) {
    Model stall(Voxel);
    stall.Walls({-13, 0, 0}, {13, 7, 7}, Siding(LightWood)).Box({-14, 8, -1}, {14, 8, 8}, Wood);
    // A tray is seven cells wide and the step is eight: x -11 to -5, -3 to 3 and 5 to 11, with one
    // free cell between neighbours.
    for (int x = -11; const Color& ware : wares) {
        stall.Box({x, 9, 1}, {x + 6, 9, 6}, DarkWood).Box({x + 1, 9, 2}, {x + 5, 10, 5}, ware);
        stall.Box({x + 2, 11, 2}, {x + 4, 11, 4}, ware.Shaded(1.08f));
        x += 8;
    }
    const Brush stripes = Stripes(Along::X, 4, cloth, White);
    // The Air gable has the same slope but sits two cells lower and stops one cell short at both
    // ends, which leaves a hollow canopy with closed ends.
    stall.Gable({-16, 22, -10}, {15, 26, 10}, Along::X, stripes).Gable({-15, 20, -10}, {14, 24, 10}, Along::X, Air);
    for (const int z : {-10, 10}) stall.Box({-16, 21, z}, {15, 22, z}, stripes);
    // Has to follow the Air gable, which would otherwise cut these frames off from y 20 up.
    for (const int x : {-13, 13})
        stall.Walls({x, 0, -7}, {x, 22, 7}, DarkWood, Along::X).Box({x, 22, -9}, {x, 22, 9}, DarkWood);
    return stall.PivotOnGround();
}

Model Fountain() {
    Model fountain(Structure::Voxel);
    const Color water = Color::Hex(0x58c3ee);
    // Stone fills y 0 to 2, Air hollows out y 2 and water replaces y 1, so the pool lies one cell
    // below its rim.
    fountain.Cylinder(Along::Y, {}, 10.5f, 3, Stone).Cylinder(Along::Y, {0, 2, 0}, 8.9f, 1, Air);
    fountain.Cylinder(Along::Y, {0, 1, 0}, 8.9f, 1, water).Box({-1, 2, -1}, {1, 7, 1}, Stone);
    fountain.Cylinder(Along::Y, {0, 7, 0}, 4.5f, 2, White).Cylinder(Along::Y, {0, 8, 0}, 3.5f, 1, water);
    fountain.Box({0, 9, 0}, {0, 11, 0}, White).Box({-1, 12, -1}, {1, 12, 1}, White).Box({0, 13, 0}, {0, 15, 0}, Glass);
    // At z 5 the jets just clear the upper bowl, whose radius is 4.5, and end at y 2, right above
    // the pool.
    for (const Side side : AllSides) fountain.Stamp(Model().Box({0, 2, 5}, {0, 8, 5}, Glass).Facing(side));
    return fountain.PivotOnGround();
}

Model Scarecrow() {
    Model figure(Voxel);
    figure.Box({0, 0, 0}, {0, 8, 0}, DarkWood).Box({1, 3, -1}, {2, 9, 1}, Blue).Box({0, 8, -1}, {2, 10, 1}, Blue);
    figure.Box({0, 11, -1}, {2, 15, 1}, Checks(2, Red, DarkRed))
        .Box({3, 14, 0}, {7, 15, 0}, Red)
        .Dot({8, 14, 0}, Yellow);
    figure.Box({0, 16, -2}, {2, 19, 2}, Orange).Dot({1, 18, 2}, Black).Box({0, 16, 2}, {1, 16, 2}, Black);
    figure.Box({0, 20, -4}, {4, 20, 4}, LightWood).Box({0, 21, -2}, {2, 22, 2}, LightWood);
    return figure.Mirror().PivotOnGround();
}

Model PicketFence() {
    Model fence(Voxel * 1.25f);
    fence.Box({-12, 4, 0}, {12, 4, 0}, White)
        .Repeat(Model().Box({0, 0, 0}, {0, 6, 0}, White), {-12, 0, 0}, {2, 0, 0}, 13);
    return fence.PivotOnGround();
}

/// The four sides of a paddock, with a gateway in the front one.
std::vector<Model> Paddock() {
    constexpr int Half = 18;
    std::vector<Model> sides;
    for (const Side side : AllSides) {
        // A side stops at 17 and leaves the corner at 18 to the first post of its neighbour, so
        // the turned sides do not overlap. The front stops at 0, which opens a gateway of 17
        // cells, or 3.4 units.
        const int end = side == Side::Front ? 0 : Half - 1;
        Model fence(Structure::Voxel);
        for (const int y : {2, 4}) fence.Box({-Half, y, Half}, {end, y, Half}, LightWood);
        for (int x = -Half; x <= end; x += 9) fence.Box({x, 0, Half}, {x, 5, Half}, Wood);
        sides.push_back(fence.PivotOnGround().Facing(side));
    }
    return sides;
}

Model Headstones() {
    Model stones(Voxel * 1.25f);
    stones.Box({-14, 0, 0}, {-10, 6, 1}, Grey).Box({-13, 7, 0}, {-11, 7, 1}, Grey);
    stones.Box({0, 0, 0}, {0, 9, 0}, LightGrey).Box({-2, 7, 0}, {2, 7, 0}, LightGrey).Box({-2, 0, -1}, {2, 1, 1}, Grey);
    return stones.Box({10, 0, 0}, {14, 5, 1}, Stone).Box({11, 6, 0}, {13, 6, 1}, Stone).PivotOnGround();
}

Model Container() {
    Model container(Structure::Voxel);
    container.HollowBox({-14, 0, -6}, {14, 12, 6}, Stripes(Along::X, 1, Blue, Blue.Shaded(0.85f)));
    container.Edges({-14, 0, -6}, {14, 12, 6}, Navy).Carve({14, 1, -5}, {14, 11, 5});
    return container.Text("CARGO", {0, 4, 6}, Side::Front, White).PivotOnGround();
}

}  // namespace

void AddStreetFurniture(AssetList& assets) {
    assets.AddModel("StreetLamp", StreetLamp, Furniture);
    assets.AddModel("Bench", Bench, Furniture);
    assets.AddModel("Hydrant", Hydrant, Furniture);
    assets.AddModel("PhoneBox", PhoneBox, Furniture);
    assets.AddModel(
        "FruitStall",
        [] {
            return Stall(Red, {Orange, Lime, Red});
        },
        Furniture);
    assets.AddModel(
        "FlowerStall",
        [] {
            return Stall(Blue, {Pink, Yellow, Purple});
        },
        Furniture);
    assets.AddModel("Fountain", Fountain, BuildingDesc);
    assets.AddModel("Scarecrow", Scarecrow, Furniture);
    assets.AddModel("PicketFence", PicketFence, Furniture);
    assets.AddModels("Paddock", Paddock, BuildingDesc);
    assets.AddModel("Headstones", Headstones, Furniture);
    assets.AddModel("Container", Container, BuildingDesc);
}

}  // namespace Rubbleyard
