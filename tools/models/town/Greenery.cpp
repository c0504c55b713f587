/*
 * Builds trees, bushes and other garden pieces, mostly from boxes, and registers them by name.
 * Trees and bushes get their round foliage from AddClump, whose clumps overlap into one crown.
 * Stems and trunks are drawn first, so that the foliage covers their ends, and each builder
 * finishes by setting the pivot on the ground.
 */
#include "kit/AssetList.h"

namespace Rubbleyard {
namespace {

using namespace Palette;

constexpr float TreeVoxel = 0.25f;
constexpr float PlantVoxel = 0.125f;
constexpr ModelDesc Plant{.fragments = FragmentSize{2, 3.5f}};

/// A box with its edges notched: it reads as round, for a fraction of a sphere's triangles.
void AddClump(Model& model, const Int3& center, const Int3& half, const Color& color) {
    // Draws three overlapping boxes, each one voxel short on two axes, so that the edges stay
    // empty. A half size of {5, 4, 5} gives {5, 3, 4}, {4, 4, 4} and {4, 3, 5}. Each half must be
    // at least 1, or a box's corners change places.
    for (int axis = 0; axis < 3; ++axis) {
        Int3 reach = half - 1;
        ++reach[axis];
        model.Box(center - reach, center + reach, color);
    }
}

Model Broadleaf(const Color& leaves, const Color& bark) {
    Model tree(TreeVoxel);
    tree.Box({0, 0, 0}, {1, 13, 1}, bark).Box({-1, 0, 0}, {2, 0, 1}, bark).Box({0, 0, -1}, {1, 0, 2}, bark);
    // The side branch climbs to layer 11, the lowest layer of the clump around x 5, and so ends
    // inside the leaves.
    tree.Box({2, 8, 0}, {4, 8, 0}, bark).Box({4, 8, 0}, {4, 11, 0}, bark);
    AddClump(tree, {0, 15, 0}, {5, 4, 5}, leaves);
    AddClump(tree, {5, 13, 1}, {3, 2, 3}, leaves.Shaded(0.88f));
    AddClump(tree, {-4, 13, -3}, {3, 3, 3}, leaves.Shaded(0.88f));
    AddClump(tree, {-1, 19, 2}, {3, 3, 3}, leaves.Shaded(1.1f));
    return tree.PivotOnGround();
}

Model Pine() {
    Model tree(TreeVoxel);
    tree.Box({-1, 0, -1}, {1, 6, 1}, DarkWood);
    // Each tier is two layers high, so y runs from 6 to 22 and the tip starts on 24. The sizes
    // swing in and out on the way up for a jagged outline.
    for (int y = 6; const int half : {6, 4, 5, 3, 4, 2, 3, 2, 1}) {
        tree.Box({-half, y, -half}, {half, y + 1, half}, DarkGreen.Shaded(0.95f + static_cast<float>(y) * 0.012f));
        y += 2;
    }
    return tree.Box({0, 24, 0}, {0, 26, 0}, Green).PivotOnGround();
}

Model Bush() {
    Model bush(PlantVoxel);
    AddClump(bush, {0, 4, 0}, {5, 4, 4}, Green);
    AddClump(bush, {5, 3, 2}, {3, 3, 3}, Green.Shaded(0.86f));
    // Each bloom replaces a voxel on a clump's outer face. If a clump moves or shrinks, its blooms
    // must follow, or they end up buried or floating.
    for (const Int3& bloom : {Int3(-2, 8, 1), {2, 8, -2}, {-3, 5, 4}, {1, 6, 4}, {-5, 5, -1}, {0, 4, -4}, {6, 6, 3}}) {
        bush.Dot(bloom, Pink);
    }
    return bush.PivotOnGround();
}

Model Hedge() {
    Model hedge(TreeVoxel);
    hedge.Box({-10, 0, -1}, {10, 3, 1}, Patches({3, 2, 3}, 0.35f, DarkGreen.Shaded(1.15f), Green));
    return hedge.Box({-9, 4, 0}, {9, 4, 0}, Green).PivotOnGround();
}

Model FlowerBed() {
    Model bed(PlantVoxel);
    bed.Box({-10, 0, -3}, {10, 1, 3}, Stone).Box({-9, 1, -2}, {9, 2, 2}, Green);
    // The flowers stand three apart from x -8 to 7, and flipping the sign of row puts them in turn
    // at z 1 and -1.
    for (int x = -8, row = 1; const Color& petals : {Red, Yellow, White, Purple, Orange, Pink}) {
        bed.Box({x, 3, row}, {x, 4, row}, DarkGreen).Box({x, 5, row - 1}, {x + 1, 6, row}, petals);
        x += 3;
        row = -row;
    }
    return bed.PivotOnGround();
}

Model Sunflowers() {
    Model flower;
    flower.Box({0, 0, 0}, {0, 10, 0}, Green).Box({1, 4, 0}, {2, 4, 0}, Green).Box({-2, 6, 0}, {-1, 6, 0}, Green);
    flower.Box({-2, 10, 1}, {2, 12, 1}, Yellow)
        .Box({-1, 9, 1}, {1, 13, 1}, Yellow)
        .Box({-1, 10, 1}, {1, 12, 1}, DarkWood);
    // The copies stand at x -12, -4, 4 and 12. A head is five wide, so three voxels stay free
    // between neighbours.
    return Model(PlantVoxel).Repeat(flower, {-12, 0, 0}, {8, 0, 0}, 4).PivotOnGround();
}

Model Haystack() {
    Model hay(TreeVoxel);
    const Brush straw = Stripes(Along::Y, 1, Yellow, Sand);
    hay.Box({-5, 0, -2}, {4, 2, 2}, straw).Box({-3, 3, -2}, {2, 5, 1}, straw);
    return hay.PivotOnGround();
}

}  // namespace

void AddGreenery(AssetList& assets) {
    assets.AddModel(
        "Oak", [] { return Broadleaf(Green, DarkWood); }, Plant);
    assets.AddModel(
        "Maple", [] { return Broadleaf(Orange, DarkWood); }, Plant);
    assets.AddModel(
        "Cherry", [] { return Broadleaf(Pink, DarkWood); }, Plant);
    assets.AddModel("Pine", Pine, Plant);
    assets.AddModel("Bush", Bush, Plant);
    assets.AddModel("Hedge", Hedge, Plant);
    assets.AddModel("FlowerBed", FlowerBed, Plant);
    assets.AddModel("Sunflowers", Sunflowers, Plant);
    // So small that it is split when it loads, differently each time.
    assets.AddModel("Haystack", Haystack);
}

}  // namespace Rubbleyard
