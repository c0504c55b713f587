/*
 * Builds furniture, containers and farm animals from cells and registers them with one shared
 * description. Builders with matching sides draw the +x side, call Mirror, and then add what
 * should appear on one side alone. Insides are cut or filled after the shell, because a later
 * shape replaces the cells of an earlier one. Each registered model ends with PivotAtCenter, so
 * the y 0 used while building is not its final pivot.
 */
#include "kit/AssetList.h"

namespace Rubbleyard {
namespace {

using namespace Palette;

constexpr float PropVoxel = 0.07f;
constexpr ModelDesc Prop{.fragments = FragmentSize{3, 5}, .icon = Viewpoint{}};

Model Crate() {
    Model crate(PropVoxel);
    crate.HollowBox({-5, 1, -5}, {5, 11, 5}, Stripes(Along::Y, 2, LightWood, LightWood.Shaded(0.92f)));
    // The frame stands one cell outside the panels, at -6 to 6 against their -5 to 5.
    return crate.Edges({-6, 0, -6}, {6, 12, 6}, Wood, 2).Walls({-6, 6, -6}, {6, 6, 6}, Wood).PivotAtCenter();
}

Model Cask() {
    Model cask(PropVoxel);
    cask.Cylinder(Along::Y, {}, 4.9f, 15, Wood).Cylinder(Along::Y, {0, 3, 0}, 5.9f, 9, Wood);
    // Air from y 1 to 14 leaves a floor at 0, and the lid at 13 then closes the hollow one cell
    // below the rim. In the other order the Air would remove the lid.
    cask.Cylinder(Along::Y, {0, 1, 0}, 3.5f, 14, Air).Cylinder(Along::Y, {0, 13, 0}, 3.5f, 1, LightWood);
    for (const int y : {3, 11}) cask.Box({-6, y, -6}, {6, y, 6}, Paint(Gunmetal));
    return cask.PivotAtCenter();
}

Model Television() {
    Model set(PropVoxel);
    set.Box({5, 0, 2}, {5, 1, 3}, DarkWood).Box({5, 0, -3}, {5, 1, -2}, DarkWood);
    // Mirror doubles the leg and aerial here, before the screen and knobs, which must not be
    // reflected.
    set.Box({0, 13, -1}, {1, 13, 1}, Black).Line({1, 14, 0}, {4, 18, 0}, Chrome).Mirror();
    set.RoundedBox({-7, 2, -4}, {7, 12, 4}, 1, Wood).Carve({-5, 4, -2}, {5, 10, 2}).Box({-6, 3, 4}, {6, 11, 4}, Cream);
    set.Art(
        ArtPlane::Upright, {-3, 4, 4}, 1,
        {"bbbbbbbbb", "bwycgprnb", "bwycgprnb", "bwycgprnb", "bwycgprnb", "bnnwwnnnb", "bbbbbbbbb"},
        {{'b', Black}, {'w', White}, {'y', Yellow}, {'c', Cyan}, {'g', Green}, {'p', Pink}, {'r', Red}, {'n', Navy}});
    return set.Dot({-5, 9, 5}, Black).Dot({-5, 7, 5}, Black).Box({-5, 4, 4}, {-5, 5, 4}, DarkWood).PivotAtCenter();
}

Model Sofa() {
    Model sofa(PropVoxel);
    // The backrest starts at -2 so that the mirrored copy covers its rounded end; starting at 0
    // would leave a groove down the middle.
    sofa.Box({0, 1, -5}, {12, 4, 5}, Teal.Shaded(0.85f)).RoundedBox({-2, 4, -6}, {12, 12, -3}, 1, Teal);
    sofa.RoundedBox({11, 2, -6}, {14, 8, 6}, 1, Teal).Box({1, 5, -2}, {10, 6, 6}, Teal.Shaded(1.15f));
    for (const int z : {-5, 4}) sofa.Box({11, 0, z}, {12, 1, z + 1}, DarkWood);
    return sofa.Mirror().Box({5, 7, -2}, {9, 10, -1}, Amber).PivotAtCenter();
}

Model Piano() {
    Model piano(PropVoxel);
    const Color lacquer = DarkRed.Shaded(0.75f);
    piano.HollowBox({-10, 0, -4}, {10, 17, 1}, lacquer).Box({-11, 18, -4}, {11, 18, 2}, lacquer.Shaded(1.2f));
    piano.Box({-10, 8, 2}, {10, 9, 6}, lacquer).Box({-9, 9, 2}, {9, 9, 6}, White);
    // Steps of 2 within a group and 3 between groups give two, three and two black keys, as on a
    // real keyboard.
    for (const int x : {-8, -6, -3, -1, 1, 4, 6}) piano.Box({x, 10, 2}, {x, 10, 4}, Black);
    for (const int x : {-10, 10}) piano.Box({x, 0, 5}, {x, 7, 6}, lacquer).Box({x, 10, 2}, {x, 10, 6}, lacquer);
    piano.Box({-3, 12, 2}, {3, 15, 2}, Cream).Box({0, 12, 2}, {0, 15, 2}, Sand);
    return piano.Dot({-1, 0, 2}, Gold).Dot({1, 0, 2}, Gold).PivotAtCenter();
}

Model Fridge() {
    Model fridge(PropVoxel);
    fridge.RoundedBox({-5, 0, -5}, {5, 24, 4}, 1, Mint).Carve({-3, 2, -3}, {3, 22, 2});
    fridge.Box({-4, 1, 5}, {4, 15, 5}, Mint).Box({-4, 17, 5}, {4, 23, 5}, Mint);
    fridge.Box({3, 10, 6}, {3, 14, 6}, Chrome).Box({3, 18, 6}, {3, 20, 6}, Chrome);
    fridge.Box({-3, 10, 5}, {-1, 13, 5}, White).Dot({-2, 13, 5}, Red).Dot({-2, 21, 5}, Amber);
    // The shelf and food stand in the carved hollow, so they must follow Carve. The body closes
    // them in on all sides.
    fridge.Box({-3, 8, -3}, {3, 8, 2}, White).Box({-2, 9, -1}, {0, 10, 1}, Yellow).Box({2, 9, 0}, {2, 12, 0}, Red);
    return fridge.PivotAtCenter();
}

Model Safe() {
    Model safe(PropVoxel);
    // The Gold replaces the core of a solid block and is shut in by two cells of Gunmetal on all
    // sides: in x these are 5 and 6, in y 0 and 1 below, 12 and 13 above.
    safe.Box({-6, 0, -6}, {6, 13, 5}, Gunmetal).Box({-4, 2, -4}, {4, 11, 3}, Gold).Box({-4, 2, 6}, {4, 11, 6}, Steel);
    safe.Cylinder(Along::Z, {0, 7, 7}, 2.3f, 1, Chrome).Dot({0, 7, 8}, Red).Box({3, 3, 7}, {3, 5, 7}, Gold);
    return safe.Box({-5, 3, 6}, {-5, 4, 6}, Brass).Box({-5, 9, 6}, {-5, 10, 6}, Brass).PivotAtCenter();
}

Model TrafficCone() {
    Model cone(PropVoxel);
    cone.Box({-3, 0, -3}, {3, 0, 3}, Orange.Shaded(0.85f)).Pyramid({-2, 1, -2}, {2, 9, 2}, Orange);
    return cone.Box({-2, 4, -2}, {2, 5, 2}, Paint(White)).PivotAtCenter();
}

/// The right half of a four-legged body whose back is at `top`, with flesh inside it.
Model Quadruped(const Int3& half, int top, const Brush& hide, const Color& hooves) {
    Model animal(PropVoxel);
    // For Cow, top 18 and `half.y` 5 give 8, so the body fills y 8 to 18, which is 2 * 5 + 1
    // cells.
    const int belly = top - 2 * half.y;
    for (const int z : {1 - half.z, half.z - 3}) {
        // The legs reach two cells into the body, past its rounded edge. Just the +x pair is made
        // here, so the caller must call Mirror once its own parts are on.
        animal.Box({half.x - 3, 0, z}, {half.x - 1, belly + 1, z + 2}, hide);
        animal.Box({half.x - 3, 0, z}, {half.x - 1, 0, z + 2}, hooves);
    }
    animal.RoundedBox({-half.x, belly, -half.z}, {half.x, top, half.z}, 1, hide);
    // Inset by two cells, which leaves hide of that thickness around the flesh.
    return animal.Box({2 - half.x, belly + 2, 2 - half.z}, {half.x - 2, top - 2, half.z - 2}, Flesh);
}

Model Cow() {
    Model cow = Quadruped({5, 5, 11}, 18, Patches({4, 4, 5}, 0.35f, White, Black), DarkGrey);
    cow.Box({0, 14, 11}, {3, 21, 17}, White).Box({0, 14, 18}, {3, 17, 19}, Pink).Dot({2, 16, 19}, DarkRed);
    cow.Dot({2, 19, 17}, Black).Box({4, 19, 13}, {6, 20, 13}, Black).Box({2, 22, 14}, {2, 24, 14}, Cream);
    cow.Box({0, 6, -6}, {1, 7, -3}, Pink).Box({0, 10, -12}, {0, 17, -12}, White).Box({0, 8, -12}, {0, 9, -12}, Black);
    return cow.Box({0, 11, 12}, {1, 13, 13}, Gold).Mirror().PivotAtCenter();
}

Model Pig() {
    Model pig = Quadruped({4, 4, 7}, 11, Pink, DarkWood);
    const Color snout = Color::Hex(0xe87f93);
    pig.Box({0, 5, 7}, {3, 11, 11}, Pink).Box({0, 6, 12}, {2, 8, 12}, snout).Dot({1, 7, 12}, DarkRed);
    pig.Dot({2, 10, 11}, Black).Box({2, 12, 9}, {3, 13, 9}, snout).Mirror();
    // Comes after Mirror, so the tail curls to one side instead of appearing twice.
    return pig.Line({0, 9, -8}, {1, 11, -9}, snout).PivotAtCenter();
}

Model Sheep() {
    Model sheep = Quadruped({4, 4, 7}, 13, DarkGrey, Black);
    // The fleece also replaces the flesh that Quadruped put in, so flesh is added again, one cell
    // wider on both sides.
    sheep.RoundedBox({-5, 5, -8}, {5, 14, 8}, 2, Patches({3, 3, 3}, 0.3f, White, Cream))
        .Box({-3, 7, -5}, {3, 12, 5}, Flesh);
    sheep.Box({0, 11, 8}, {2, 15, 13}, DarkGrey)
        .Box({0, 16, 8}, {2, 17, 12}, White)
        .Box({3, 14, 10}, {4, 14, 10}, DarkGrey);
    sheep.Dot({1, 14, 13}, White).Dot({0, 12, 13}, Pink).Box({0, 10, -9}, {1, 12, -9}, White);
    return sheep.Mirror().PivotAtCenter();
}

}  // namespace

void AddProps(AssetList& assets) {
    assets.AddModel("Crate", Crate, Prop);
    assets.AddModel("Cask", Cask, Prop);
    assets.AddModel("Television", Television, Prop);
    assets.AddModel("Sofa", Sofa, Prop);
    assets.AddModel("Piano", Piano, Prop);
    assets.AddModel("Fridge", Fridge, Prop);
    assets.AddModel("Safe", Safe, Prop);
    assets.AddModel("Cone", TrafficCone, Prop);
    assets.AddModel("Cow", Cow, Prop);
    assets.AddModel("Pig", Pig, Prop);
    assets.AddModel("Sheep", Sheep, Prop);
}

}  // namespace Rubbleyard
