/*
 * Draws a logo and two small scenes as PNG pictures for the menu. Each scene is put together in a
 * diorama of its own, and DrawCard then adds a floor and renders it, so both cards share one size
 * and angle. The logo has its own size and angle, and an outline instead of a floor.
 */
#include "kit/AssetList.h"

namespace Rubbleyard {
namespace {

constexpr Int2 CardSize{640, 360};

/// The name in block capitals, its last letter crumbling.
Bytes DrawLogo() {
    Model word;
    word.Art(ArtPlane::Upright, {0, 0, 0}, 2,
             {"                                                                      o ",
              "                                                                   o    ",
              "#####  ##  ## #####  #####  ##    ##### oo  oo  oooo  ooooo  ooo      o ",
              "##  ## ##  ## ##  ## ##  ## ##    ##    oo  oo oo  oo oo  oo oo     o   ",
              "##  ## ##  ## ##  ## ##  ## ##    ##    oo  oo oo  oo oo  oo oo  o      ",
              "#####  ##  ## #####  #####  ##    ####   oooo  oooooo ooooo  oo  oo    o",
              "## ##  ##  ## ##  ## ##  ## ##    ##      oo   oo  oo oo oo  oo  oo     ",
              "##  ## ##  ## ##  ## ##  ## ##    ##      oo   oo  oo oo  oo oo  oo  o  ",
              "##  ##  ####  #####  #####  ##### #####   oo   oo  oo oo  oo ooooo  ooo "},
             {{'#', Color::White}, {'o', Color::Hex(0xffb62e)}});
    Diorama diorama;
    diorama.Add(word.Flipped());
    return diorama.Draw({1460, 330}, {.yaw = 14, .pitch = 14, .roll = 1}).Outlined(9, Color::Hex(0x1c2433)).ToPng();
}

Bytes DrawCard(Diorama& diorama, const Color& floor, const Framing& framing) {
    // Changes the caller's diorama, so DrawCard comes last and once. The floor's top is y 0, where
    // the scenes stand.
    diorama.Add({{-40, -1, -40}, {40, 0, 40}}, floor);
    return diorama.Draw(CardSize, {.yaw = 28, .pitch = 24}, framing).ToPng();
}

/// A wall with a hole knocked through it.
Bytes DrawVoxelDemo() {
    Model wall(0.25f);
    // The two Air balls overlap into one hole, and the upper one reaches y 14.6, biting into the
    // Stone row at 14. They must follow the boxes they cut.
    wall.PivotOnGround()
        .Box({-13, 0, 0}, {13, 13, 2}, Patches({3, 1, 3}, 0.3f, Palette::Brick, Palette::Terracotta))
        .Box({-14, 14, -1}, {14, 14, 3}, Palette::Stone)
        .Sphere({1, 7, 1}, 5.2f, Air)
        .Sphere({-3, 11, 1}, 3.6f, Air);
    for (int piece = 0; piece < 26; ++piece) {
        const Vec3 spread(CellNoise({piece, 0, 0}) - 0.5f, CellNoise({0, piece, 1}), CellNoise({1, 0, piece}));
        // Even pieces lie at y 0, while odd ones may be up in the air. The added 4 in z keeps them
        // in front of the wall, which ends at 3.
        const Int3 corner = spread * Vec3(22, piece % 2 * 11, 9) + Vec3(0, 0, 4);
        // Multiples of 3 are two cells wide and multiples of 4 are Cream: piece 9 is wide and
        // Terracotta.
        wall.Box(corner, corner + Int3(piece % 3 == 0), piece % 4 ? Palette::Terracotta : Palette::Cream);
    }
    Diorama diorama;
    diorama.Add(wall);
    return DrawCard(diorama, Palette::SkyBlue, {.center = {0, 1.5f, 1}, .width = 10.5f});
}

/// A pillar whose top slides off behind a blade.
Bytes DrawBladeDemo() {
    const Quat slant = Quat::Euler(0, 0, -16);
    const Bounds half{{-0.9f, 0, -0.9f}, {0.9f, 1.2f, 0.9f}};
    Diorama diorama;
    diorama.Add(half, Palette::Amber);
    // Tilted by the same slant as the blade, so that the cut face stays parallel to it.
    diorama.Add(half, Palette::Amber, {-0.4f, 2, 0}, slant);
    diorama.Add({{-2.8f, -0.08f, -0.08f}, {2, 0.08f, 0.08f}}, Palette::Cyan.Shaded(1.5f), {0, 1.75f, 0.9f}, slant);
    // Shares its place and slant with the blade, so the two meet at x 2.
    diorama.Add({{2, -0.13f, -0.13f}, {3, 0.13f, 0.13f}}, Palette::Chrome, {0, 1.75f, 0.9f}, slant);
    return DrawCard(diorama, Palette::Navy, {.center = {0, 1.6f, 0.3f}, .width = 8});
}

}  // namespace

void AddMenuArt(AssetList& assets) {
    assets.AddFile(IconPath("Logo"), DrawLogo);
    assets.AddFile(IconPath("VoxelDemo"), DrawVoxelDemo);
    assets.AddFile(IconPath("BladeDemo"), DrawBladeDemo);
}

}  // namespace Rubbleyard
