/*
 * Builds melee weapons, sliceable food and the parts of a robot out of coloured cells, and
 * registers them with the asset list. Each builder adds shapes to a Model in turn, and a later
 * shape replaces the cells of an earlier one, so the order of calls decides what shows. Marks name
 * points on some models, such as the head of a hammer or the shoulder of the robot.
 */
#include "kit/AssetList.h"

// The haft of each lies along z, with the place of the hand at the origin.

namespace Rubbleyard {
namespace {

using namespace Palette;

constexpr float HammerVoxel = 0.018f;
constexpr Viewpoint HaftView{.yaw = 68, .pitch = 16, .roll = 42};

Model Hammer() {
    Model hammer(HammerVoxel);
    // Both corners of a box are included: z -8 to 44 is 53 cells, about 0.95 m at 0.018 m each.
    hammer.Box({-1, -1, -8}, {1, 1, 44}, LightWood).Box({-1, -1, 28}, {1, 1, 36}, Wood);
    hammer.Box({-1, -1, -8}, {1, 1, 9}, Stripes(Along::Z, 2, Red, DarkRed));
    hammer.RoundedBox({-2, -2, -10}, {2, 2, -8}, 1, Rubber).Box({-2, -2, 33}, {2, 2, 35}, Gunmetal);
    hammer.RoundedBox({-4, -9, 35}, {4, 9, 43}, 1.5f, Steel).Box({-4, -3, 35}, {4, 3, 43}, Paint(Red));
    for (const int end : {-1, 1}) {
        hammer.Box({-4, 4 * end, 35}, {4, 4 * end, 43}, Paint(Gunmetal));
        // With `end` at -1 the y corners run from -8 to -9, so Box has to take them in either
        // order.
        hammer.Box({-4, 8 * end, 35}, {4, 9 * end, 43}, Paint(Chrome));
    }
    return hammer.Mark("Head", {0, 0, 39});
}

/// Finer than the sledge, so that its heavier head is no bigger than a fist in a character's hand.
constexpr float StormHammerVoxel = 0.014f;

Model StormHammer() {
    // The haft runs on where the head was, so that the head stays as far from the hand.
    constexpr int Lift = 6;
    // Moves the head and all that goes with it, while the pommel stays put by the hand. The head
    // then fills z 28 to 40, with its mark in the middle at 34.
    const Int3 up{0, 0, Lift};
    Model hammer(StormHammerVoxel);
    hammer.Box({-1, -1, -6}, Int3(1, 1, 24) + up, Stripes(Along::Z, 2, Navy, Slate));
    hammer.Sphere({0, 0, -8}, 2.6f, Gold)
        .Dot({0, 0, -11}, Cyan)
        .Cone(Along::Z, Vec3(0, 0, 17 + Lift), 1.5f, 3.5f, 5, Gold);
    hammer.RoundedBox(Int3(-5, -10, 22) + up, Int3(5, 10, 34) + up, 1.5f, Slate);
    for (const int end : {-1, 1}) {
        hammer.RoundedBox(Int3(-6, 7 * end, 21) + up, Int3(6, 11 * end, 35) + up, 1.5f, Chrome);
        hammer.Box(Int3(-6, 7 * end, 21) + up, Int3(-6, 7 * end, 35) + up, Paint(Gold));
        hammer.Box(Int3(-2, 11 * end, 26) + up, Int3(2, 11 * end, 30) + up, Cyan);
    }
    const std::vector<std::string_view> bolt{"......###", ".....###.", "....###..", "..######.",
                                             "....###..", "...###...", "..##.....", ".#......."};
    // Eleven layers from x -5 reach x 5, the full width of the head, so the bolt shows on both
    // sides.
    hammer.Art(ArtPlane::Profile, Int3(-5, -4, 23) + up, 11, bolt, {{'#', Cyan}});
    return hammer.Box(Int3(-2, -2, 35) + up, Int3(2, 2, 35) + up, Gold).Mark("Head", Vec3(0, 0, 28 + Lift));
}

Model Chainsaw() {
    Model saw(0.016f);
    saw.Walls({-1, -6, -6}, {1, 1, 7}, Black, Along::X, 2).Box({0, -2, 3}, {0, -1, 4}, Red);
    saw.RoundedBox({-5, -6, 7}, {5, 5, 23}, 2, Orange).Box({-5, -6, 7}, {5, -4, 23}, Paint(Gunmetal));
    saw.RoundedBox({-4, 4, 8}, {4, 7, 16}, 1.5f, White).Box({-1, 8, 10}, {1, 8, 12}, Black);
    saw.Cylinder(Along::X, {-6, 0, 14}, 3.5f, 1, Stripes(Along::Y, 1, Black, Grey)).Box({-7, 4, 12}, {-6, 4, 16}, Red);
    saw.Box({6, -1, 17}, {6, 2, 21}, Steel);
    saw.Walls({-8, -5, 18}, {6, 11, 19}, Behind(Black), Along::Z).Box({-4, 5, 23}, {4, 10, 23}, Gunmetal);

    // The last cell of the nose: its centre lies at 52, and the radius of 4.5 takes in 56.
    constexpr int Tip = 56;
    const Brush chain = Checks(2, Black, Chrome);
    saw.Box({0, -4, 24}, {0, 4, Tip - 4}, chain).Cylinder(Along::X, {0, 0, Tip - 4}, 4.5f, 1, chain);
    // Laid over the chain, the plate covers y -2 to 2 and leaves the chain as a rim. In the other
    // order the chain would cut through the plate's middle layer.
    saw.Box({-1, -2, 24}, {1, 2, Tip - 4}, LightGrey).Cylinder(Along::X, {-1, 0, Tip - 4}, 2.5f, 3, LightGrey);
    saw.Box({-1, 0, 29}, {1, 0, Tip - 12}, Orange).Box({-1, 0, Tip - 4}, {1, 0, Tip - 4}, Gunmetal);
    // Lower teeth sit two cells further on than upper ones, half the spacing of four.
    for (int z = 26; z < Tip - 3; z += 4) saw.Dot({0, 5, z}, Chrome).Dot({0, -5, z + 2}, Chrome);
    return saw.Mark("Bar", {0, 0, 23.5f}).Mark("Exhaust", {7, 0, 19}).Mark("Support", {-8, 4, 18});
}

Model LightSaber() {
    Model hilt(0.015f);
    hilt.Cylinder(Along::Z, {0, 0, -9}, 2.5f, 23, Chrome);
    hilt.Box({-2, -2, -6}, {2, 2, 3}, Paint(Stripes(Along::Z, 1, Black, Gunmetal)));
    hilt.Cylinder(Along::Z, {0, 0, -10}, 3, 2, Steel).Cylinder(Along::Z, {0, 0, 9}, 2.5f, 1, Gold);
    hilt.Box({-1, 3, 5}, {1, 3, 8}, Gunmetal).Dot({0, 4, 6}, Red);
    hilt.Cylinder(Along::Z, {0, 0, 12}, 3.5f, 2, Steel).Cylinder(Along::Z, {0, 0, 13}, 1.5f, 2, Cyan);
    return hilt.Mark("Emitter", {0, 0, 14});
}

Model LitSaber() {
    // The blade fills z 14 to 57 and the white paint stops at 56, which leaves a Cyan tip.
    return LightSaber().Cylinder(Along::Z, {0, 0, 14}, 2, 44, Cyan).Box({-2, 0, 14}, {2, 0, 56}, Paint(White));
}

constexpr float FoodVoxel = 0.05f;

/// The number of the wedge about `axis` that a cell lies in.
int WedgeOf(const Int3& cell, Along axis, int wedges) {
    const Vec3 at = cell;
    const float angle = std::atan2(at[(IndexOf(axis) + 1) % 3], at[(IndexOf(axis) + 2) % 3]);
    // The added 1 keeps the number positive, so that `% 2` in Wedges gives 0 or 1. With 16 wedges
    // the results run from 8 to 24, and these two ends are the same wedge. An odd count would give
    // that wedge two colours, so `wedges` must be even.
    return static_cast<int>(std::lround((angle / (2 * Pi) + 1) * static_cast<float>(wedges)));
}

Brush Wedges(Along axis, int wedges, const Color& even, const Color& odd) {
    return Brush([=](const Int3& cell, const Color&) { return WedgeOf(cell, axis, wedges) % 2 == 0 ? even : odd; });
}

Model Watermelon() {
    return Model(FoodVoxel).Ellipsoid({}, {5.5f, 5.5f, 7.5f}, Wedges(Along::Z, 16, DarkGreen, Lime));
}

Model Pumpkin() {
    Model pumpkin(FoodVoxel);
    pumpkin.Ellipsoid({}, {7.2f, 5.5f, 7.2f}, Wedges(Along::Y, 16, Orange, Terracotta));
    return pumpkin.Box({-1, 5, -1}, {1, 5, 1}, Green).Dot({0, 6, 0}, DarkGreen);
}

Model Cheese() {
    Model cheese(FoodVoxel);
    // The narrower disc is one layer taller at both ends, which bevels the rim.
    cheese.Cylinder(Along::Y, {0, -4, 0}, 6.5f, 9, Red).Cylinder(Along::Y, {0, -3, 0}, 7.5f, 7, Red);
    // Paint recolours cells that exist and adds none, so a square box leaves a round band.
    cheese.Box({-8, -1, -8}, {8, 1, 8}, Paint(Cream)).Cylinder(Along::Y, {0, 4, 0}, 4.5f, 1, Cream);
    return cheese.Cylinder(Along::Y, {0, 4, 0}, 2.5f, 1, Yellow);
}

Model Stump() {
    Model stump(0.06f);
    stump.Cylinder(Along::Y, {0, -9, 0}, 5.5f, 19, Wedges(Along::Y, 18, DarkWood, Wood.Shaded(0.85f)));
    // The rings share the top layer, y 9, and must go from wide to narrow, since a wider one would
    // cover those before it.
    stump.Cylinder(Along::Y, {0, 9, 0}, 4.5f, 1, LightWood).Cylinder(Along::Y, {0, 9, 0}, 2.7f, 1, Wood);
    return stump.Cylinder(Along::Y, {0, 9, 0}, 1.5f, 1, LightWood);
}

constexpr float RobotVoxel = 0.04f;

Model RobotLegs() {
    Model legs(RobotVoxel);
    legs.RoundedBox({2, 0, -3}, {7, 2, 6}, 1, Blue).Box({3, 3, -1}, {6, 16, 2}, Stripes(Along::Y, 2, Steel, Gunmetal));
    // Mirror makes the second leg from the one at +x. The hips come after it, as they span the
    // middle already.
    legs.RoundedBox({2, 8, -2}, {7, 11, 3}, 1, White).Mirror();
    legs.RoundedBox({-7, 16, -3}, {7, 20, 4}, 1.5f, Blue);
    return legs.PivotOnGround().Mark("Waist", {0, 21, 0});
}

Model RobotTorso() {
    Model torso(RobotVoxel);
    torso.Cylinder(Along::Y, {}, 3.5f, 2, Gunmetal).RoundedBox({-7, 2, -4}, {7, 14, 4}, 2, White);
    torso.Box({-4, 7, 4}, {4, 11, 4}, Navy).Box({-3, 9, 5}, {-2, 10, 5}, Red).Box({1, 9, 5}, {3, 9, 5}, Cyan);
    torso.Box({-7, 3, -4}, {7, 4, 4}, Paint(Amber)).RoundedBox({-5, 5, -7}, {5, 13, -4}, 1, Blue);
    torso.Box({-1, 15, -1}, {1, 15, 1}, Gunmetal).RoundedBox({-5, 16, -4}, {5, 24, 4}, 1.5f, White);
    torso.Box({-4, 18, 4}, {4, 22, 4}, Navy).Box({-3, 20, 4}, {-2, 21, 4}, Cyan).Box({2, 20, 4}, {3, 21, 4}, Cyan);
    torso.Box({0, 25, 0}, {0, 27, 0}, Gunmetal).Sphere({0, 28, 0}, 1.2f, Red);
    // This arm is part of the torso. The other side has just the Shoulder mark at the mirrored
    // place, x 9; RobotArm is a model of its own, with a ball of the same size at its origin.
    torso.Sphere({-9, 11, 0}, 2.7f, Blue).Box({-10, 0, -1}, {-8, 9, 1}, Stripes(Along::Y, 2, Steel, Gunmetal));
    return torso.RoundedBox({-11, -3, -2}, {-7, 0, 2}, 1, White).Mark("Shoulder", {9, 11, 0});
}

Model RobotArm() {
    Model arm(RobotVoxel);
    arm.Box({-1, -1, 0}, {1, 1, 11}, Stripes(Along::Z, 2, Steel, Gunmetal)).Sphere({}, 2.7f, Blue);
    return arm.RoundedBox({-2, -2, 11}, {2, 2, 15}, 1, White).Mark("Grip", {0, 0, 13});
}

}  // namespace

void AddMeleeModels(AssetList& assets) {
    assets.AddModel("Hammer", Hammer, {.icon = HaftView});
    assets.AddModel("StormHammer", StormHammer, {.icon = HaftView});
    assets.AddModel("Chainsaw", Chainsaw, {.icon = WeaponView});
    assets.AddModel("LightSaber", LightSaber);
    // Added as an icon alone, so the picture shows the blade while the LightSaber model stays a
    // bare hilt.
    assets.AddIcon("LitSaber", LitSaber, HaftView);

    constexpr ModelDesc Sliceable{.icon = Viewpoint{}};
    assets.AddModel("Watermelon", Watermelon, Sliceable);
    assets.AddModel("Pumpkin", Pumpkin, Sliceable);
    assets.AddModel("Cheese", Cheese, Sliceable);
    assets.AddModel("Stump", Stump, Sliceable);

    assets.AddModel("RobotLegs", RobotLegs);
    assets.AddModel("RobotTorso", RobotTorso);
    assets.AddModel("RobotArm", RobotArm);
}

}  // namespace Rubbleyard
