/*
 * Guns are assembled along z, with the muzzle at the high end. Most start from the shared `Grip`,
 * many add a `Stock`, and the body, barrel and sights are then laid over them, later shapes
 * replacing earlier ones. Named marks record points such as the muzzle and where the other hand
 * goes; they are plain coordinates, so they must be moved by hand along with the shapes. The
 * minigun is split into a body and barrels that turn separately, and `WholeMinigun` joins the two
 * again.
 */
#include "models/GunParts.h"

namespace Rubbleyard {
namespace {

using namespace Palette;

Model Pistol() {
    Model gun(GunVoxel);
    gun.Stamp(Grip(Wood, Black));
    gun.Box({-1, 3, -4}, {1, 4, 13}, Gunmetal).Box({0, 2, 9}, {0, 2, 13}, Black);
    gun.Box({-2, 5, -3}, {2, 7, 15}, Steel).Box({-1, 8, -3}, {1, 8, 15}, Chrome);
    // These grooves and the port on the next line recolour parts of the slide, so they must follow
    // it.
    gun.Box({-2, 5, -3}, {2, 7, 1}, Stripes(Along::Z, 1, Gunmetal, Steel));
    gun.Box({-2, 5, 4}, {2, 5, 14}, Chrome).Box({1, 7, 4}, {2, 8, 7}, Paint(Black));
    gun.Box({-1, 5, 16}, {1, 7, 16}, Gunmetal).Dot({0, 6, 16}, Black);
    gun.Box({0, 6, -4}, {0, 7, -4}, Black).Dot({0, 8, -5}, Black).Dot({0, 7, -5}, Black);
    // Two rear posts with a gap between them, through which the orange front sight shows. All are
    // at height 9, well below `SightLine`.
    gun.Dot({-1, 9, -2}, Black).Dot({1, 9, -2}, Black).Box({0, 9, 13}, {0, 9, 14}, Orange);
    gun.Dot({-1, -1, -1}, Gold).Dot({1, -1, -1}, Gold);
    // The muzzle mark is one cell past the end of the barrel, here 17 after 16. The rifle, machine
    // gun, shotgun and sniper rifle keep to the same rule.
    return gun.Mark("Muzzle", {0, 6, 17}).Mark("Ejector", {2, 8, 5}).Mark("Support", {-2, -3, 1});
}

Model Rifle() {
    Model gun(GunVoxel);
    gun.Stamp(Grip(DarkWood, Black)).Stamp(Stock(-5, -19, 6, Wood));
    gun.Box({-2, 3, -5}, {2, 7, 15}, Gunmetal).Box({-1, 8, -4}, {1, 8, 15}, DarkGrey);
    gun.Box({-2, 4, -3}, {2, 4, 13}, DarkGrey).Box({2, 6, 5}, {2, 7, 10}, Black).Box({3, 6, 9}, {3, 6, 10}, Chrome);
    for (int y = -8; y <= 2; ++y) {
        // Bends the magazine forward ever faster towards its foot: the shift is 0 at height 2, 25
        // / 22 = 1 at -3 and 100 / 22 = 4 at -8.
        const int curve = (2 - y) * (2 - y) / 22;
        // The remainder is 0 for negative multiples of three too, so the darker bands are at 0, -3
        // and -6.
        gun.Box({-1, y, 9 + curve}, {1, y, 14 + curve}, y % 3 == 0 ? Rust : Orange);
    }
    gun.RoundedBox({-2, 3, 16}, {2, 8, 28}, 1, Wood).Box({-2, 3, 28}, {2, 8, 28}, Paint(Black));
    for (int z = 18; z <= 24; z += 3) gun.Box({-2, 6, z}, {2, 6, z + 1}, DarkWood);
    gun.Cylinder(Along::Z, {0, 5, 29}, 1, 11, Gunmetal)
        .Box({0, 8, 29}, {0, 8, 34}, Steel)
        .Box({0, 7, 34}, {0, 7, 34}, Steel);
    // The post ends at 10, level with the lower edge of the frame sight, so the view along
    // `SightLine` stays open.
    gun.Box({0, 7, 37}, {0, 9, 37}, Black).Dot({0, 10, 37}, Orange);
    gun.Box({-1, 4, 40}, {1, 6, 42}, DarkGrey).Dot({0, 5, 42}, Black);
    gun.Stamp(FrameSight(9, 4, Gunmetal));
    return gun.Mark("Muzzle", {0, 5, 43}).Mark("Ejector", {3, 7, 7}).Mark("Support", {0, 1, 22});
}

Model MachineGun() {
    Model gun(GunVoxel);
    // The carving opens a hole right through the stock, so it has to follow the stamp. Rows of the
    // stock remain above and below it.
    gun.Stamp(Grip(Olive, Black)).Stamp(Stock(-6, -20, 7, Olive)).Carve({-1, 3, -16}, {1, 5, -11});
    gun.Box({-2, 3, -6}, {2, 8, 18}, Gunmetal).Box({-3, 7, 4}, {3, 9, 15}, DarkGrey).Box({-1, 9, -4}, {1, 9, 3}, Black);
    gun.Box({-1, 9, 6}, {1, 9, 13}, Stripes(Along::Z, 1, Black, Steel));
    gun.Box({-5, -6, 9}, {3, 2, 16}, Olive).Box({-5, 1, 9}, {3, 1, 16}, Olive.Shaded(0.75f));
    gun.Box({-5, -3, 11}, {3, -2, 14}, Yellow);
    // The belt climbs from the ammunition box at x -5 and then turns inwards to meet the feed
    // cover at x -3.
    const Brush belt = Stripes(Along::Y, 1, Gold, Brass);
    gun.Box({-5, 3, 10}, {-5, 6, 14}, belt).Box({-4, 6, 10}, {-3, 7, 14}, belt).Box({-5, 3, 15}, {-5, 6, 15}, Rust);
    gun.Box({-2, 2, 19}, {2, 4, 28}, Stripes(Along::Z, 2, Olive, Olive.Shaded(0.8f)));
    gun.Cylinder(Along::Z, {0, 6, 19}, 2.4f, 19, DarkGrey);
    // Slots two cells long at every third cell leave one cell of the jacket between them. The last
    // one starts at 33.
    for (int z = 21; z <= 35; z += 3) gun.Box({-2, 6, z}, {2, 6, z + 1}, Black).Box({0, 8, z}, {0, 8, z + 1}, Black);
    gun.Cylinder(Along::Z, {0, 6, 38}, 1, 7, Gunmetal)
        .Cone(Along::Z, {0, 6, 44}, 1.5f, 2.4f, 4, Steel)
        .Dot({0, 6, 47}, Black);
    gun.Box({0, 9, 36}, {0, 11, 36}, Black).Dot({0, 12, 36}, Orange);
    for (const int x : {-1, 1}) gun.Box({x, 10, -2}, {x, 11, -2}, Black).Box({x, 3, 30}, {x, 3, 41}, Steel);
    return gun.Mark("Muzzle", {0, 6, 48}).Mark("Ejector", {3, 6, 10}).Mark("Support", {0, 0, 23});
}

/// Six barrels around the y axis, about which they spin.
Model MinigunBarrels() {
    // The mouths of the barrels are at this height, while the core stops short of them at 25.
    constexpr int Length = 28;
    Model barrels(GunVoxel);
    barrels.Cylinder(Along::Y, {}, 1, Length - 2, Black);
    for (const int y : {0, 12, 23}) barrels.Cylinder(Along::Y, {0, y, 0}, 4.7f, 2, y == 12 ? Red : Gunmetal);
    // Each entry is the low corner of a barrel two cells square. The middles form three pairs on
    // opposite sides of the axis, such as (-2.5, -1.5) and (2.5, 1.5), so the bundle stays
    // balanced as it spins.
    for (const Int2& corner : {Int2(-3, -2), Int2(-3, 1), Int2(2, -2), Int2(2, 1), Int2(-1, 3), Int2(0, -4)}) {
        const Int3 from{corner.x, 0, corner.y};
        barrels.Box(from, from + Int3(1, Length, 1), Behind(corner.y > 0 ? Chrome : Steel));
        barrels.Box(from + Int3(0, Length, 0), from + Int3(1, Length, 1), Black);
    }
    return barrels;
}

// Where the barrels join the body. The mark and `WholeMinigun` both use it, so that the icon shows
// them in the place the mark gives.
constexpr Int3 MinigunAxle{0, 5, 21};

Model Minigun() {
    Model gun(GunVoxel);
    gun.Stamp(Grip(Red, Black));
    gun.RoundedBox({-3, 3, -8}, {3, 9, 8}, 1, Gunmetal).Box({-3, 5, -6}, {3, 7, 0}, Stripes(Along::Z, 1, Black, Steel));
    gun.Box({-1, 9, -6}, {1, 9, 7}, Red).Box({-1, 5, -9}, {1, 7, -9}, Amber);
    // The housing is centred on the axle and fills z 9 to 20, just up to where the barrels begin
    // at 21.
    gun.Cylinder(Along::Z, {0, 5, 9}, 5.4f, 12, Red).Cylinder(Along::Z, {0, 5, 9}, 5.4f, 1, Black);
    gun.Cylinder(Along::Z, {0, 5, 17}, 5.4f, 2, Checks(2, Yellow, Black))
        .Cylinder(Along::Z, {0, 5, 20}, 5.4f, 1, Gunmetal);
    // The drum is built of cylinders one inside another. The narrower ones are two cells longer,
    // so they stick out by one on each side as a hub.
    gun.Cylinder(Along::X, {-4, -5, 14}, 5.4f, 9, Gunmetal).Cylinder(Along::X, {-5, -5, 14}, 3.4f, 11, Amber);
    gun.Cylinder(Along::X, {-5, -5, 14}, 1.5f, 11, Black);
    gun.Box({-6, -1, 10}, {-6, 6, 14}, Stripes(Along::Y, 1, Gold, Brass)).Box({-5, -1, 10}, {-5, -1, 14}, Brass);
    // A side handle for the other hand, whose mark is just below it.
    gun.Box({-12, 3, 18}, {-6, 4, 19}, Black).Dot({0, 11, 19}, Orange);
    // The barrels reach 28 cells beyond the axle at 21, so their last layer is at 49 and the
    // muzzle is at 50. A change to their length has to be carried over here.
    gun.Mark("Barrels", MinigunAxle).Mark("Muzzle", {0, 5, 50});
    return gun.Mark("Ejector", {6, 5, 13}).Mark("Support", {-10, 1, 18});
}

Model WholeMinigun() {
    // The barrels are modelled upright, and a quarter turn about x lays them along the gun.
    return Minigun().Stamp(MinigunBarrels().Turned(1, Along::X), MinigunAxle);
}

Model Shotgun() {
    Model gun(GunVoxel);
    gun.Stamp(Grip(Wood, DarkWood)).Stamp(Stock(-4, -19, 6, Stripes(Along::Y, 3, Wood, Wood.Shaded(0.9f))));
    gun.Box({-2, 3, -4}, {2, 7, 11}, Steel).Box({-1, 8, -2}, {1, 8, 11}, Chrome).Box({2, 6, 4}, {2, 7, 9}, Black);
    gun.Box({-2, 3, -3}, {2, 3, 10}, Brass);
    // Four spare shells are held on the left side of the receiver, each red with a gold base.
    for (int z = -1; z <= 8; z += 3) gun.Box({-3, 4, z}, {-3, 7, z + 1}, Red).Box({-3, 3, z}, {-3, 3, z + 1}, Gold);
    gun.Box({-1, 6, 12}, {1, 8, 40}, Gunmetal).Box({0, 9, 12}, {0, 9, 38}, Stripes(Along::Z, 2, Black, DarkGrey));
    // The steel band near the front ties the magazine tube to the barrel above it.
    gun.Cylinder(Along::Z, {0, 4, 12}, 1, 25, Black).Box({-1, 3, 35}, {1, 8, 36}, Steel);
    gun.RoundedBox({-2, 1, 17}, {2, 5, 29}, 1, Stripes(Along::Z, 1, LightWood, Wood));
    gun.Dot({0, 10, 38}, Gold).Dot({0, 7, 40}, Black);
    return gun.Mark("Muzzle", {0, 7, 41}).Mark("Ejector", {3, 7, 6}).Mark("Support", {0, -1, 22});
}

Model SniperRifle() {
    // One brush serves both the stock and the body, so that they match.
    const Brush camouflage = Patches({5, 2, 3}, 0.35f, Sand, Olive);
    Model gun(GunVoxel);
    gun.Stamp(Grip(Olive, Black)).Stamp(Stock(-4, -21, 6, camouflage)).Box({-1, 7, -17}, {1, 7, -10}, Black);
    gun.Box({-2, 3, -4}, {2, 5, 30}, camouflage).Box({-1, 6, -4}, {1, 8, 14}, Gunmetal);
    gun.Box({-1, -2, 9}, {1, 2, 14}, Black).Box({2, 7, 0}, {4, 7, 0}, Chrome).Box({4, 5, 0}, {5, 6, 1}, Black);
    gun.Cylinder(Along::Z, {0, 6, 15}, 1.5f, 18, Gunmetal).Cylinder(Along::Z, {0, 6, 33}, 1, 20, DarkGrey);
    gun.Box({-2, 5, 53}, {2, 7, 57}, Stripes(Along::Z, 1, Steel, Black)).Dot({0, 6, 57}, Black);
    for (const int x : {-1, 1}) gun.Box({x, 3, 31}, {x, 3, 43}, Black);

    // The centre of the scope's near end. The tube and lenses are placed from it, but the mounts
    // and the amber knobs have coordinates of their own and must be moved separately.
    const Vec3 eyepiece{0, SightLine - 1, -4};
    gun.Cylinder(Along::Z, eyepiece, 1.5f, 20, Black).Cylinder(Along::Z, eyepiece, 2.4f, 4, Gunmetal);
    gun.Cone(Along::Z, eyepiece + Vec3(0, 0, 17), 2, 3.2f, 6, Gunmetal);
    // The lenses replace the middle of the end layers, z -4 and 18, so they come after the tube,
    // the ring and the cone.
    gun.Cylinder(Along::Z, eyepiece, 1.5f, 1, Glass).Cylinder(Along::Z, eyepiece + Vec3(0, 0, 22), 2.4f, 1, Cyan);
    for (const int z : {2, 10}) gun.Box({-1, 9, z}, {1, 10, z + 1}, Steel);
    gun.Box({0, 14, 6}, {0, 14, 7}, Amber).Box({-2, 12, 6}, {2, 12, 7}, Amber);
    return gun.Mark("Muzzle", {0, 6, 58}).Mark("Ejector", {2, 8, 5}).Mark("Support", {0, 1, 22});
}

Model PlasmaRifle() {
    Model gun(GunVoxel);
    gun.Stamp(Grip(Purple, Navy)).Stamp(Stock(-6, -17, 8, White)).Box({-1, 6, -14}, {1, 6, -7}, Purple);
    gun.RoundedBox({-3, 3, -6}, {3, 9, 13}, 2, White).Box({-3, 6, -4}, {3, 6, 11}, Paint(Purple));
    gun.Box({-1, 9, -3}, {1, 9, 3}, Stripes(Along::Z, 1, Cyan, Navy));
    gun.Cylinder(Along::Y, {0, -4, 11}, 2.4f, 7, Cyan).Cylinder(Along::Y, {0, -5, 11}, 2.4f, 2, Navy);
    gun.Cylinder(Along::Z, {0, 6, 14}, 2.4f, 17, Cyan);
    // Five rings, one cell wider in radius than the glowing core, leave it visible in the gaps
    // between them.
    for (int z = 14; z <= 30; z += 4) gun.Cylinder(Along::Z, {0, 6, z}, 3.4f, 1, Navy);
    gun.Box({-1, 1, 14}, {1, 3, 31}, White).Box({-1, 1, 18}, {1, 1, 27}, Navy);
    gun.Cone(Along::Z, {0, 6, 31}, 3.4f, 2.4f, 4, White).Cylinder(Along::Z, {0, 6, 34}, 1.5f, 1, Cyan);
    // The prongs reach past the nozzle to 40, and the muzzle mark at 39 lies between their tips.
    for (const int x : {-3, 3}) gun.Box({x, 5, 31}, {x, 7, 37}, Purple).Box({x, 6, 38}, {x, 6, 40}, Cyan);
    // The body ends at height 9, so the foot starts at 10 and is a single layer.
    gun.Stamp(FrameSight(10, 7, Purple));
    // No "Ejector" is marked here, unlike on the guns above that fire cartridges.
    return gun.Mark("Muzzle", {0, 6, 39}).Mark("Support", {0, -1, 22});
}

}  // namespace

void AddGuns(AssetList& assets) {
    assets.AddModel("Pistol", Pistol, Gun);
    assets.AddModel("Rifle", Rifle, Gun);
    assets.AddModel("MachineGun", MachineGun, Gun);
    // The body is registered without `Gun`, which would make an icon of it alone. The icon named
    // "Minigun" is drawn from the joined model instead.
    assets.AddModel("Minigun", Minigun);
    assets.AddModel("MinigunBarrels", MinigunBarrels);
    assets.AddModel("WholeMinigun", WholeMinigun);
    assets.AddIcon("Minigun", WholeMinigun, WeaponView);
    assets.AddModel("Shotgun", Shotgun, Gun);
    assets.AddModel("SniperRifle", SniperRifle, Gun);
    assets.AddModel("PlasmaRifle", PlasmaRifle, Gun);
}

}  // namespace Rubbleyard
