/*
 * Builds six town buildings with their furnishings and registers them by name. Each starts as a
 * Structure given its half width, height and half depth; bands, openings, roofs and furniture are
 * then drawn onto it. Later calls overwrite earlier ones, so wall colours come before doors and
 * windows, and solid shapes before the air that hollows them. The front is at positive z, and x
 * and z count from the middle of the building.
 */
#include "models/town/Structure.h"

namespace Rubbleyard {
namespace {

using namespace Palette;
using enum Side;

Model Shop() {
    Structure shop({19, 38, 18}, Cream, Checks(4, White, Mint));
    shop.Band(0, 2, Teal).Panel(Front, {-19, 0}, {19, 14}, Teal).Panel(Right, {-18, 0}, {18, 14}, Teal);
    shop.Band(23, 23, White, 1).Storey(0, 22, LightWood);
    const WindowStyle display{.halfWidth = 4, .height = 8, .hasBars = false};
    shop.Door(Front, 0, White).Windows(Front, {-12, 12}, 4, display).Door(Back, 13, White);
    shop.Awning(Front, -18, 17, 16, Red).Sign(Front, {0, 17}, 11, "SHOP", DarkGreen, Yellow);
    shop.Windows(Right, {-8, 6}, 4, display).Awning(Right, -15, 14, 16, Red).Windows(Left, {0}, 4, display);
    const WindowStyle upstairs{.shutters = Teal, .flowers = Red};
    for (const Side side : AllSides) shop.Windows(side, {-9, 9}, 28, upstairs);
    shop.GableRoof(Along::Z, 15, Terracotta, White)
        .Windows(Front, {0}, 42, {.halfWidth = 1, .height = 3, .hasBars = false});
    shop.Box({9, 44, -9}, {12, 54, -6}, Brick).Box({8, 55, -10}, {13, 55, -5}, Stone);

    // Fruit in trays on the pavement, and a counter and shelves inside.
    for (int x = -16; const Color& fruit : {Orange, Lime, Red, Yellow}) {
        shop.Box({x, 0, 19}, {x + 3, 2, 22}, Wood).Box({x, 3, 20}, {x + 3, 3, 22}, fruit);
        // The step is 5, but 19 after the second tray. The trays start at x -16, -11, 8 and 13 and
        // are four wide, so -7 to 7 stays free in front of the door.
        x += x == -11 ? 19 : 5;
    }
    shop.Box({5, 1, -4}, {15, 4, -2}, Wood).Box({4, 5, -4}, {15, 5, -1}, White).Box({12, 6, -3}, {14, 7, -2}, Gunmetal);
    for (const int y : {3, 7}) {
        shop.Box({-18, y, 7}, {-16, y, 15}, Wood)
            .Box({-18, y + 1, 8}, {-17, y + 2, 14}, Stripes(Along::Z, 2, Red, Blue));
    }
    return shop;
}

Model Hotel() {
    Structure hotel({20, 56, 19}, Brickwork(Coral), Checks(4, Cream, DarkRed));
    // The stone base covers the lowest layers of the cream band, so it has to come second.
    hotel.Band(0, 17, Cream).Band(0, 1, Stone).Corners(Cream).Band(17, 17, White, 1);
    hotel.Storey(0, 17, LightWood).Storey(17, 33, LightWood).FlatRoof(Grey, White);
    const WindowStyle lobby{.height = 7, .frame = Navy, .isArched = true};
    hotel.Door(Front, 0, Navy, 4).Windows(Front, {-13, 13}, 4, lobby).Awning(Front, -6, 5, 16, Blue);
    hotel.Windows(Left, {-8, 8}, 4, lobby).Windows(Right, {-8, 8}, 4, lobby);
    for (const int y : {22, 38}) {
        hotel.Windows(Front, {-12, 0, 12}, y, {.height = 7, .flowers = Yellow});
        for (const Side side : {Right, Back, Left}) hotel.Windows(side, {-8, 8}, y, {.height = 7, .hasBars = false});
    }
    hotel.Sign(Front, {0, 48}, 13, "HOTEL", Navy, Yellow);

    hotel.Box({-15, 56, -14}, {-5, 63, -5}, Cream).Box({-16, 64, -15}, {-4, 64, -4}, Slate);
    hotel.Box({15, 56, 14}, {15, 72, 14}, White).Box({8, 67, 14}, {14, 71, 14}, Checks(2, Amber, Navy));
    hotel.Box({-15, 1, 0}, {-8, 5, 2}, DarkWood).Dot({-10, 6, 1}, Gold);
    return hotel;
}

Model Diner() {
    Structure diner({30, 18, 16}, Mint, Checks(4, White, Black));
    diner.Band(0, 1, Chrome).Band(2, 3, Red).Band(15, 15, Red, 1).FlatRoof(LightGrey, Chrome);
    const WindowStyle pane{.halfWidth = 4, .height = 7, .frame = White, .hasBars = false};
    diner.Door(Front, 0, Red).Windows(Front, {-22, -12, 12, 22}, 6, pane).Door(Back, 18, Red);
    diner.Windows(Left, {-5, 5}, 6, pane).Windows(Right, {-5, 5}, 6, pane).Windows(Back, {-15}, 6, pane);
    diner.Box({-7, 15, 17}, {7, 15, 22}, Red);
    // The sign reaches 13 to each side of x 8, from -5 to 21, which is the span of this panel.
    // Both stand above the wall, which ends at layer 18, so a change to the sign's place or width
    // has to be made here too.
    diner.Panel(Front, {-5, 20}, {21, 26}, Red);
    diner.Sign(Front, {8, 20}, 13, "DINER", Red, White).Panel(Front, {-6, 27}, {22, 27}, Yellow, 1);

    // A burger as big as a car.
    const Vec3 plate{17, 0, 6};
    int y = 18;
    // Draws a slab on top of the last one and raises y by its height, so the calls below must stay
    // in order from the stand up. Together with the cheese they take y from 18 to 32.
    const auto layer = [&](float radius, int height, const Color& color) {
        diner.Cylinder(Along::Y, plate + Vec3(0, y, 0), radius, height, color);
        y += height;
    };
    layer(2.5f, 3, Chrome);
    layer(6.5f, 2, LightWood);
    layer(7.5f, 2, DarkWood);
    // The cheese is square, so it can't go through layer and has to raise y by hand. It is 13 wide
    // around the plate's centre; its corners, about 8.5 away from it, stick out past the patty's
    // radius of 7.5.
    diner.Box({11, y, 0}, {23, y, 12}, Yellow);
    ++y;
    layer(6.5f, 1, Red);
    layer(7.5f, 1, Green);
    layer(6.5f, 2, LightWood);
    layer(5.5f, 1, LightWood);
    layer(3.5f, 1, LightWood);

    diner.Box({-22, 1, -7}, {10, 4, -5}, Teal).Box({-23, 5, -7}, {11, 5, -4}, White);
    // Puts stools at x -20, -13, -6, 1 and 8, along the counter that runs from -22 to 10.
    diner.Repeat(Model().Box({0, 1, 0}, {0, 2, 0}, Chrome).Box({0, 3, 0}, {1, 3, 1}, Red), {-20, 0, -2}, {7, 0, 0}, 5);
    // The tables use the same x positions as the front windows, so the two lists should change
    // together.
    for (const int x : {-22, -12, 12, 22}) {
        diner.Box({x - 1, 4, 10}, {x + 1, 4, 15}, White);
        for (const int seat : {x - 4, x + 3}) diner.Box({seat, 1, 10}, {seat + 1, 2, 15}, Red);
    }
    return diner;
}

Model Bank() {
    Structure bank({24, 28, 16}, Brickwork(Sand), Checks(5, White, DarkGreen));
    bank.Band(0, 2, Stone).Corners(White).Band(27, 28, White, 1);
    const WindowStyle tall{.height = 12, .isArched = true};
    bank.Door(Front, 0, DarkWood, 4, 15).Windows(Front, {-14, 14}, 6, tall).Door(Right, 0, DarkWood);
    bank.Windows(Left, {-7, 7}, 6, tall).Windows(Back, {-14, 0, 14}, 6, tall);
    bank.GableRoof(Along::Z, 10, Teal.Shaded(0.9f), White);

    // The portico.
    bank.Box({-23, 0, 17}, {23, 0, 26}, Stone);
    // The wider gap in the middle keeps the entrance clear: with feet two voxels to each side, the
    // inner columns leave x -5 to 5 open.
    for (const int x : {-20, -8, 8, 20}) {
        bank.Box({x - 1, 1, 22}, {x + 1, 21, 24}, White);
        for (const int y : {1, 21}) bank.Box({x - 2, y, 21}, {x + 2, y, 25}, White);
    }
    bank.Box({-23, 22, 17}, {23, 22, 25}, White).Walls({-23, 23, 16}, {23, 29, 25}, Cream);
    bank.Text("BANK", {0, 24, 25}, Front, DarkGreen);
    // The smaller gable of air cuts only z 26, so it sinks the middle of the pediment by one voxel
    // and leaves a white rim. The gold disc is set into that recess afterwards, or the air would
    // remove it.
    bank.Gable({-25, 30, 17}, {25, 38, 26}, Along::Z, White).Gable({-19, 31, 26}, {19, 36, 26}, Along::Z, Air);
    bank.Cylinder(Along::Z, {0, 33, 26}, 2.3f, 1, Gold);

    bank.Box({-18, 1, -6}, {18, 5, -4}, DarkWood).Carve({-3, 1, -6}, {3, 5, -4});
    return bank.Box({-14, 6, -5}, {-12, 6, -4}, Gold).Box({9, 6, -5}, {11, 7, -4}, Green);
}

Model Vault() {
    Structure vault({12, 17, 12}, Steel, Gunmetal);
    vault.Box({-12, 17, -12}, {12, 17, 12}, Steel).Edges({-13, 0, -13}, {13, 18, 13}, Gunmetal, 2);
    for (const Side side : {Right, Back, Left}) {
        // The stripes have to alternate along the wall they are on: the back wall runs along x,
        // the side walls along z.
        vault.Panel(side, {-11, 2}, {11, 3}, Stripes(side == Back ? Along::X : Along::Z, 2, Amber, Black));
        vault.Windows(side, {0}, 11, {.halfWidth = 3, .height = 2, .frame = Gunmetal, .hasBars = false});
    }
    vault.Cylinder(Along::Z, {0, 7, 12}, 8.5f, 2, Gunmetal).Cylinder(Along::Z, {0, 7, 12}, 6.5f, 2, Air);
    // The round opening narrows towards its foot, so the first carve squares it into a doorway
    // seven voxels wide. The second removes the part of the frame below the ground: a radius of
    // 8.5 around layer 7 reaches layer -1.
    vault.Carve({-3, 1, 12}, {3, 6, 13}).Carve({-9, -2, 12}, {9, -1, 13});

    // The round door stands open.
    vault.Cylinder(Along::X, {8, 7, 20}, 6.5f, 2, Chrome).Cylinder(Along::X, {7, 7, 20}, 3.5f, 1, Gold);
    vault.Box({6, 7, 18}, {6, 7, 22}, Red).Box({6, 5, 20}, {6, 9, 20}, Red);
    // Each layer is two voxels shorter at either end and one less deep than the one below, so the
    // widths are 17, 13, 9 and 5.
    for (int layer = 0; layer < 4; ++layer) {
        vault.Box({-8 + 2 * layer, 1 + layer, -9}, {8 - 2 * layer, 1 + layer, -3 - layer},
                  Stripes(Along::X, 2, Gold, Yellow));
    }
    return vault;
}

Model Chapel() {
    Structure chapel({18, 24, 28}, Brickwork(White), Stone);
    chapel.Band(0, 2, Stone).Corners(Stone).GableRoof(Along::Z, 19, Slate, Stone);
    const WindowStyle lancet{.height = 10, .frame = Stone, .hasBars = false, .isArched = true};
    chapel.Windows(Left, {-16, 0, 16}, 7, lancet).Windows(Right, {-16, 0, 16}, 7, lancet);
    chapel.Windows(Back, {0}, 12, {.halfWidth = 4, .height = 14, .frame = Stone, .isArched = true});
    // Recolours the glass drawn so far, so it must follow the chapel's windows. The tower is a
    // separate structure stamped on later, and its window keeps plain glass.
    chapel.Recolor(Glass, Stripes(Along::Y, 3, Amber, Red)).Recolor(Glass.Shaded(0.85f), Blue);
    for (const int z : {-24, -8, 8, 24})
        chapel.Box({19, 0, z}, {20, 15, z + 1}, Stone).Box({19, 16, z}, {19, 19, z + 1}, Stone);
    chapel.Repeat(Model().Box({5, 1, 0}, {15, 2, 2}, Wood).Box({5, 3, 2}, {15, 5, 2}, Wood), {0, 0, -12}, {0, 0, 8}, 4);
    // Buttresses, pews and altar are drawn on the right only, and the mirror at the end of this
    // line completes them. The pews start at x 5, which leaves an aisle from -4 to 4.
    chapel.Box({0, 1, -25}, {4, 4, -22}, DarkWood).Box({0, 5, -25}, {5, 5, -22}, Red).Mirror();

    Structure tower({8, 66, 8}, Brickwork(White), Stone);
    tower.Band(0, 2, Stone).Corners(Stone).Band(36, 36, Stone, 1).Band(52, 52, Stone, 1).Band(66, 66, Stone, 1);
    tower.Door(Front, 0, DarkWood).Door(Back, 0, DarkWood).Windows(Front, {0}, 21, lancet);
    Model clock;
    clock.Cylinder(Along::Z, {0, 44, 9}, 5.5f, 1, Navy).Cylinder(Along::Z, {0, 44, 9}, 4.5f, 1, Cream);
    clock.Box({0, 44, 9}, {0, 47, 9}, Black).Box({-2, 44, 9}, {0, 44, 9}, Black);
    // The clock is drawn once, one voxel in front of the front wall, and turned to each side. That
    // works because the tower is as wide as it is deep.
    for (const Side side : AllSides) {
        tower.Stamp(clock.Facing(side));
        tower.Panel(side, {-4, 55}, {4, 62}, Air).Panel(side, {-3, 63}, {3, 63}, Air);
    }
    tower.Cone(Along::Y, {0, 56, 0}, 3.5f, 1.5f, 6, Gold).Box({0, 62, 0}, {0, 66, 0}, DarkWood);
    // The inner pyramid of air hollows the spire; it starts on layer 68, so layer 67 stays as a
    // floor.
    tower.Pyramid({-9, 67, -9}, {9, 96, 9}, Teal).Pyramid({-6, 68, -6}, {6, 86, 6}, Air);
    tower.Box({0, 97, 0}, {0, 103, 0}, Gold).Box({-2, 101, 0}, {2, 101, 0}, Gold);
    // The tower's half depth is 8, so at z 36 its back wall falls on the chapel's front wall at z
    // 28. The way in is open only if both have a doorway there, hence the carve in the chapel
    // besides the tower's back door.
    return chapel.Carve({-3, 1, 28}, {3, Structure::DoorHeight, 28}).Stamp(tower, {0, 0, 36});
}

}  // namespace

void AddHighStreet(AssetList& assets) {
    // Only the fragment sizes are taken over from BuildingDesc; a field added to it later would
    // not reach the shop by itself.
    assets.AddModel("Shop", Shop, {.fragments = BuildingDesc.fragments, .icon = Viewpoint{}});
    assets.AddModel("Hotel", Hotel, BuildingDesc);
    assets.AddModel("Diner", Diner, BuildingDesc);
    assets.AddModel("Bank", Bank, BuildingDesc);
    assets.AddModel("Vault", Vault, BuildingDesc);
    assets.AddModel("Chapel", Chapel, BuildingDesc);
}

}  // namespace Rubbleyard
