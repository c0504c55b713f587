/*
 * Three simple items are drawn around the origin and registered with icons; the bomb and the keg
 * share `AddFuse`, which expects the first free height above the body.
 */
#include "kit/AssetList.h"

namespace Rubbleyard {
namespace {

using namespace Palette;

constexpr float Voxel = 0.016f;

/// A cord that rises from height `y`, with a spark at its end.
Model& AddFuse(Model& model, int y) {
    return model.Line({0, y, 0}, {2, y + 3, 0}, Sand).Dot({2, y + 4, 0}, Yellow).Dot({3, y + 3, 0}, Orange);
}

Model Bomb() {
    Model bomb(Voxel);
    bomb.Sphere({}, 5.5f, Navy).Box({-6, 0, -6}, {6, 0, 6}, Paint(Amber)).Box({-1, 5, -1}, {1, 6, 1}, Steel);
    return AddFuse(bomb, 7);
}

Model Keg() {
    Model keg(Voxel);
    // The slimmer cylinder is longer, 15 cells against 9, so the keg narrows at both ends. It
    // fills heights -7 to 7, and the fuse starts at 8.
    keg.Cylinder(Along::Y, {0, -7, 0}, 4.9f, 15, Red).Cylinder(Along::Y, {0, -4, 0}, 5.9f, 9, Red);
    keg.Box({-6, -1, -6}, {6, 1, 6}, Paint(Cream));
    for (const int y : {-4, 4}) keg.Box({-6, y, -6}, {6, y, 6}, Paint(Gunmetal));
    return AddFuse(keg, 8);
}

Model Mallet() {
    Model mallet(Voxel);
    mallet.Box({-1, -10, -1}, {0, 10, 0}, LightWood).Box({-1, -10, -1}, {0, -3, 0}, Teal);
    // The handle is two cells thick, from -1 to 0, so the head is centred on -0.5.
    mallet.Cylinder(Along::Z, {-0.5f, 11.5f, -6}, 3.2f, 12, Wood);
    for (const int z : {-5, 4}) mallet.Box({-4, 8, z}, {4, 15, z}, Paint(Steel));
    return mallet;
}

}  // namespace

void AddDemoItems(AssetList& assets) {
    assets.AddModel("DemoBomb", Bomb, {.icon = Viewpoint{}});
    assets.AddModel("DemoKeg", Keg, {.icon = Viewpoint{}});
    assets.AddModel("DemoMallet", Mallet, {.icon = WeaponView});
}

}  // namespace Rubbleyard
