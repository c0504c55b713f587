/*
 * Builds a rocket and four large guns from cells, each gun around a grip that comes from the
 * shared gun parts. In the guns, a small `along` helper gives points on the barrel's axis, so most
 * shapes need just a z. Parts follow one another from back to front, and the Muzzle and Support
 * marks are set last from the same coordinates. Moving a barrel part therefore means moving its
 * neighbours and the mark too.
 */
#include "models/GunParts.h"

namespace Rubbleyard {
namespace {

using namespace Palette;

Brush Hazard() {
    return Checks(2, Yellow, Black);
}

/// Its nose is at the origin and its tail towards -z.
Model Rocket() {
    Model rocket(GunVoxel);
    // A length counts from the given cell: 16 from -30 ends at -15. The nose cone further on, 9
    // from -8, ends at 0, the origin.
    rocket.Cylinder(Along::Z, {0, 0, -30}, 2.4f, 16, Olive).Cylinder(Along::Z, {0, 0, -15}, 3.4f, 7, Red);
    rocket.Cone(Along::Z, {0, 0, -8}, 3.4f, 0.8f, 9, Red).Cylinder(Along::Z, {0, 0, -12}, 3.4f, 2, White);
    rocket.Box({-5, 0, -30}, {5, 0, -26}, Behind(Gunmetal)).Box({0, -5, -30}, {0, 5, -26}, Behind(Gunmetal));
    return rocket.Mark("Exhaust", {0, 0, -31});
}

Model RocketLauncher() {
    const auto along = [](int z) { return Vec3(0, 7, z); };
    Model gun(GunVoxel);
    gun.Stamp(Grip(DarkWood, Black)).Cylinder(Along::Z, along(-12), 3.6f, 50, Olive);
    // Six cells from -18 end at -13, right behind the tube, which starts at -12.
    gun.Cone(Along::Z, along(-18), 4.6f, 3.6f, 6, Gunmetal).Cylinder(Along::Z, along(-18), 2.4f, 1, Black);
    gun.Cylinder(Along::Z, along(2), 4.2f, 12, Wood);
    for (const int z : {1, 14}) gun.Cylinder(Along::Z, along(z), 4.4f, 1, Gunmetal);
    gun.Cylinder(Along::Z, along(28), 3.6f, 4, Hazard()).Cone(Along::Z, along(35), 3.8f, 5.2f, 5, Gunmetal);
    // A nose like that of Rocket fills z 40 to 47, so the Muzzle mark at 48 lies just beyond it.
    gun.Cone(Along::Z, along(40), 3.4f, 0.8f, 8, Red).Cylinder(Along::Z, along(41), 3.2f, 1, White);
    gun.Box({-1, -4, 20}, {1, 3, 23}, DarkWood).Box({-1, -5, 20}, {1, -5, 23}, Black);
    gun.Stamp(FrameSight(10, 18, Gunmetal));
    return gun.Mark("Muzzle", along(48)).Mark("Support", {0, -2, 21});
}

Model ThunderGun() {
    const auto along = [](int z) { return Vec3(0, 6, z); };
    Model gun(GunVoxel);
    gun.Stamp(Grip(Blue, Black)).Stamp(Stock(-6, -15, 7, Navy));
    gun.RoundedBox({-3, 3, -6}, {3, 9, 12}, 1.5f, Navy).Box({-1, 9, -4}, {1, 9, 4}, Stripes(Along::Z, 1, Brass, Navy));
    for (const int x : {-3, 3}) {
        gun.Art(ArtPlane::Profile, {x, 4, -3}, 1, {"....###....", ".####.#....", "......#.###", "......###.."},
                {{'#', Yellow}});
    }
    gun.Cylinder(Along::Z, along(13), 3.4f, 14, Cyan);
    // Rings two cells long at steps of three leave gaps of one cell, where the Cyan core shows.
    for (int z = 13; z <= 25; z += 3) gun.Cylinder(Along::Z, along(z), 4.6f, 2, Terracotta);
    // Air hollows the horn from z 32 to 36 and leaves a wall about one cell thick at the mouth, 7
    // against 5.8. The Chrome rod must come after it, or the Air would cut it away.
    gun.Cone(Along::Z, along(27), 3.4f, 7, 10, Brass).Cone(Along::Z, along(32), 3.6f, 5.8f, 5, Air);
    gun.Cylinder(Along::Z, along(36), 7.2f, 1, Paint(Gold)).Cylinder(Along::Z, along(31), 1, 8, Chrome);
    gun.Sphere(along(39), 2.2f, Cyan);
    for (const int x : {-3, 3}) gun.Cylinder(Along::Z, {x, 0, 9}, 2.2f, 11, Stripes(Along::Z, 4, Blue, Chrome));
    return gun.Mark("Muzzle", along(42)).Mark("Support", {0, -2, 20});
}

Model LaserGun() {
    const auto along = [](int z) { return Vec3(0, 6, z); };
    Model gun(GunVoxel);
    gun.Stamp(Grip(Red, Black)).Stamp(Stock(-5, -14, 7, DarkGrey));
    gun.RoundedBox({-3, 3, -5}, {3, 9, 16}, 2, Chrome).Box({-3, 5, -3}, {3, 6, 14}, Paint(Red));
    gun.Box({-1, 9, -2}, {1, 9, 5}, Stripes(Along::Z, 1, Red, Black)).Box({-2, -2, 9}, {2, 2, 15}, Black);
    // As wide as the Black block around it, so the stripes show on both sides within a Black
    // frame.
    gun.Box({-2, -1, 10}, {2, 1, 14}, Stripes(Along::Z, 1, Coral, DarkRed));
    gun.Cylinder(Along::Z, along(17), 1.5f, 20, Red).Box({-1, 2, 16}, {1, 3, 26}, Gunmetal);
    for (int fin = 0; fin < 4; ++fin) {
        // The fins stand at z 19, 23, 27 and 31, and their radii fall from 4.6 to 2.5.
        gun.Cylinder(Along::Z, along(19 + fin * 4), 4.6f - 0.7f * static_cast<float>(fin), 1, Chrome);
    }
    gun.Cone(Along::Z, along(35), 1.5f, 2.6f, 3, Gunmetal).Cylinder(Along::Z, along(38), 1, 2, Pink);
    gun.Stamp(FrameSight(10, 9, Red));
    return gun.Mark("Muzzle", along(40)).Mark("Support", {0, 0, 21});
}

Model Flamethrower() {
    const auto along = [](int z) { return Vec3(0, 6, z); };
    Model gun(GunVoxel);
    gun.Stamp(Grip(Orange, Black)).Stamp(Stock(-5, -15, 6, Gunmetal));
    gun.Box({-2, 3, -5}, {2, 8, 12}, DarkGrey).Box({-2, 4, -3}, {2, 7, 2}, Hazard());
    gun.Cylinder(Along::Z, along(13), 1.5f, 16, Steel).Cylinder(Along::Z, along(27), 3.4f, 12, Gunmetal);
    // One box from x -3 to 3 marks both sides at once. Starts at 29, 32 and 35 leave a plain ring
    // between the marks.
    for (int z = 29; z <= 36; z += 3) gun.Box({-3, 6, z}, {3, 6, z + 1}, Orange).Box({0, 9, z}, {0, 9, z + 1}, Orange);
    gun.Cone(Along::Z, along(39), 2.4f, 3.4f, 3, Brass).Cylinder(Along::Z, along(41), 1.5f, 1, Black);
    gun.Line({0, 2, 30}, {0, 1, 43}, Brass).Dot({0, 2, 43}, Cyan).Dot({0, 3, 43}, SkyBlue);
    gun.Rod({0, -1, 13}, {0, -1, 23}, 4.4f, Red).Cylinder(Along::Z, {0, -1, 16}, 4.4f, 4, Paint(White));
    gun.Rod({-4, 8, 6}, {-4, 8, 16}, 2.4f, Amber).Line({-4, 8, 18}, {-2, 7, 27}, Rubber);
    // The dial faces -z, towards the stock: its White face at z 7 lies in front of the Brass at 8
    // and 9 as seen from there.
    gun.Cylinder(Along::Z, {0, 10, 8}, 2.2f, 2, Brass)
        .Cylinder(Along::Z, {0, 10, 7}, 1.5f, 1, White)
        .Dot({0, 11, 7}, Red);
    // The tank's axis is at y -1 and its radius 4.4, so y -6 is the first row below it.
    return gun.Mark("Muzzle", along(43)).Mark("Support", {0, -6, 19});
}

}  // namespace

void AddSpecialGuns(AssetList& assets) {
    assets.AddModel("Rocket", Rocket);
    assets.AddModel("RocketLauncher", RocketLauncher, Gun);
    assets.AddModel("ThunderGun", ThunderGun, Gun);
    assets.AddModel("LaserGun", LaserGun, Gun);
    assets.AddModel("Flamethrower", Flamethrower, Gun);
}

}  // namespace Rubbleyard
