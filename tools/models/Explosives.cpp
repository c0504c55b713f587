/*
 * Explosives are modelled by laying shapes over one another, where a later shape replaces the
 * cells it shares with an earlier one, so the order of the calls decides what shows. Each function
 * also sets the pivot or marks its item needs, and `AddExplosives` registers the results with the
 * angle of their icons.
 */
#include "kit/AssetList.h"

namespace Rubbleyard {
namespace {

using namespace Palette;

Model Grenade() {
    Model grenade(0.012f);
    grenade.Ellipsoid({}, {4.5f, 5.6f, 4.5f}, Checks(2, Olive, Olive.Shaded(0.78f)));
    grenade.Box({-4, 3, -4}, {4, 3, 4}, Paint(Yellow)).Box({-1, 5, -1}, {1, 8, 1}, Steel);
    // The lever runs out over the top and then down the side, in three pieces that each lie one
    // cell further out.
    grenade.Box({-1, 8, 1}, {1, 8, 3}, Chrome).Box({-1, 5, 4}, {1, 7, 4}, Chrome).Box({-1, -1, 5}, {1, 5, 5}, Chrome);
    return grenade.Walls({-5, 5, 0}, {-2, 8, 0}, Red, Along::Z);
}

/// The display leans back towards whoever holds it, so that it can be read in the hand and on the ground.
Model Charge() {
    Model charge(0.011f);
    // Each block is six cells wide, so the three fill x from -9 to 8 without a gap. The middle of
    // that is -0.5, which the pivot below uses.
    for (const int x : {-9, -3, 3}) charge.RoundedBox({x, -3, -9}, {x + 5, 1, 11}, 1, x == -3 ? Sand : Cream);
    for (const int z : {-7, 8}) charge.Box({-9, -3, z}, {8, 1, z + 1}, Paint(Black));
    charge.Wedge({-8, 2, -5}, {7, 9, 2}, Side::Front, Gunmetal).Box({-8, 2, 3}, {7, 9, 4}, Gunmetal);
    charge.Box({-6, 4, -3}, {5, 7, 0}, Paint(DarkRed));
    charge.Box({6, 10, 4}, {6, 15, 4}, Black).Dot({6, 16, 4}, Red);
    // The wires leave the back of the display and come down on the blocks behind it.
    charge.Line({-6, 8, 5}, {-6, 2, 10}, Red).Line({-1, 7, 5}, {0, 2, 10}, Blue).Line({4, 8, 5}, {5, 2, 10}, Yellow);
    charge.Box({-7, 2, -8}, {6, 2, -7}, Stripes(Along::X, 2, LightGrey, Gunmetal)).Box({5, 2, -8}, {6, 2, -7}, Red);
    return charge.Pivot({-0.5f, -1, 0}).Mark("Display", {-0.5f, 6.1f, -2.1f});
}

Model LandMine() {
    Model mine(0.025f);
    // The checked disc replaces the top layer of the base, and the narrower disc drawn next covers
    // its middle, so that only a checked rim is left.
    mine.Cylinder(Along::Y, {}, 9.5f, 3, Olive).Cylinder(Along::Y, {0, 2, 0}, 9.5f, 1, Checks(3, Yellow, Black));
    mine.Cylinder(Along::Y, {0, 2, 0}, 7.5f, 2, Olive).Cylinder(Along::Y, {0, 4, 0}, 4.5f, 1, Gunmetal);
    mine.Cylinder(Along::Y, {0, 5, 0}, 2.5f, 1, Red);
    for (const Int3& stud : {Int3(6, 4, 0), Int3(-6, 4, 0), Int3(0, 4, 6), Int3(0, 4, -6)}) mine.Dot(stud, Chrome);
    return mine.PivotAtCenter().Mark("Lamp", {0, 8, 0});
}

Model AirBomb() {
    Model bomb(0.045f);
    bomb.Ellipsoid({0, 0, 3}, {6.4f, 6.4f, 13}, Slate).Cone(Along::Z, {0, 0, -16}, 1.5f, 4.5f, 10, Slate);
    bomb.Box({-7, -7, 11}, {7, 7, 16}, Paint(Red)).Box({-7, -7, 7}, {7, 7, 8}, Paint(Yellow));
    bomb.Box({-7, -7, -2}, {7, 7, -2}, Paint(White)).Box({0, 0, 16}, {0, 0, 17}, Chrome);
    // Two flat plates that cross on the axis make the four tail fins.
    bomb.Box({-5, 0, -18}, {5, 0, -11}, Behind(Red)).Box({0, -5, -18}, {0, 5, -11}, Behind(Red));
    return bomb.Walls({-6, -6, -18}, {6, 6, -15}, Gunmetal, Along::Z).PivotAtCenter();
}

Model ExplosiveBarrel() {
    Model barrel(0.05f);
    // `Air` hollows out the top layer, height 19, and leaves a raised lip. The chrome cap sits in
    // that hollow, so it has to be drawn afterwards.
    barrel.Cylinder(Along::Y, {}, 6.6f, 20, Red).Cylinder(Along::Y, {0, 19, 0}, 5.5f, 1, Air);
    for (const int y : {0, 4, 15}) barrel.Cylinder(Along::Y, {0, y, 0}, 7.3f, 1, DarkRed);
    barrel.Cylinder(Along::Y, {0, 6, 0}, 6.6f, 8, Yellow).Cylinder(Along::Y, {2, 19, 2}, 1, 1, Chrome);
    // The sign is five cells wide and centred on x 0, at the depth of the barrel's surface.
    // Quarter turns about the upright axis therefore put it squarely on all four sides, inside the
    // yellow band.
    Model sign;
    sign.Art(ArtPlane::Upright, {-2, 7, 6}, 1, {"..#..", "..##.", "#.###", "#####", "##o##", ".#o#."},
             {{'#', Black}, {'o', Red}});
    for (int quarter = 0; quarter < 4; ++quarter) barrel.Stamp(sign.Turned(quarter));
    return barrel.PivotOnGround();
}

}  // namespace

void AddExplosives(AssetList& assets) {
    assets.AddModel("Grenade", Grenade, {.icon = Viewpoint{.yaw = 120}});
    assets.AddModel("C4", Charge, {.icon = Viewpoint{.yaw = 150}});
    assets.AddModel("LandMine", LandMine, {.icon = Viewpoint{}});
    assets.AddModel("AirBomb", AirBomb, {.icon = Viewpoint{.yaw = 68, .pitch = 16, .roll = -30}});
    assets.AddModel("ExplosiveBarrel", ExplosiveBarrel, {.fragments = FragmentSize{4, 6}, .icon = Viewpoint{}});
}

}  // namespace Rubbleyard
