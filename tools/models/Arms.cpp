#include "kit/AssetList.h"

// The player's own arms. Each has its origin where a weapon's grip goes, and is long enough to leave the picture.

namespace Rubbleyard {
namespace {

using namespace Palette;

constexpr float ArmVoxel = 0.015f;
constexpr Color Glove = Color::Hex(0xa8743f);
constexpr Color Sleeve = Teal;

/// A bare wrist and a sleeve, running straight back from the origin.
Model Forearm() {
    Model arm(ArmVoxel);
    arm.RoundedBox({-2, -2, -1}, {2, 2, 1}, 1, Glove).Box({-2, -2, -1}, {2, 2, -1}, Paint(Amber));
    arm.Box({-2, -2, -7}, {2, 2, -2}, LightSkin);
    arm.RoundedBox({-3, -3, -42}, {3, 3, -7}, 1, Sleeve).RoundedBox({-4, -4, -11}, {4, 4, -7}, 1, Sleeve.Shaded(1.15f));
    arm.Box({-3, -3, -18}, {3, 3, -17}, Paint(White));
    return arm;
}

/// Closed around an upright grip, with a finger on the trigger.
Model RightHand() {
    Model hand(ArmVoxel);
    hand.RoundedBox({-2, -5, -6}, {3, 1, 1}, 1, Glove).Box({3, -3, -3}, {3, -1, 0}, Amber);
    hand.Box({-2, -5, 1}, {3, -1, 3}, Stripes(Along::Y, 2, LightSkin, LightSkin.Shaded(0.9f)));
    hand.Box({2, 0, 1}, {3, 1, 5}, LightSkin).Box({0, 0, 5}, {2, 1, 5}, LightSkin);
    hand.Box({-3, 0, -4}, {-2, 1, -1}, Glove).Box({-3, 0, 0}, {-2, 1, 2}, LightSkin);
    return hand.Mark("Wrist", {1, -2, -6});
}

/// Cupped under a barrel, the thumb on its left and the fingers on its right.
Model LeftHand() {
    Model hand(ArmVoxel);
    hand.RoundedBox({-4, -2, -4}, {3, 1, 3}, 1, Glove).Box({-4, -1, -2}, {-4, 0, 1}, Amber);
    hand.Box({3, 0, -3}, {4, 4, 4}, Stripes(Along::Z, 2, LightSkin, LightSkin.Shaded(0.9f)));
    hand.Box({-4, 1, -3}, {-3, 2, 0}, Glove).Box({-4, 2, 0}, {-3, 3, 4}, LightSkin);
    return hand.Mark("Wrist", {-2, -1, -4});
}

}  // namespace

void AddArms(AssetList& assets) {
    assets.AddModel("Forearm", Forearm);
    assets.AddModel("RightHand", RightHand);
    assets.AddModel("LeftHand", LeftHand);
}

}  // namespace Rubbleyard
