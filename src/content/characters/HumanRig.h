#pragma once

#include <array>
#include <string_view>

#include "engine/math/Vector.h"

/// The one build that all characters share, which is why they can share their clips. The asset maker cuts its figures
/// by the same table. The figure stands at the origin with its arms hanging, and faces along +z.
namespace Rubbleyard::HumanRig {

/// Metres; a figure is forty cells tall.
inline constexpr float CellSize = 0.045f;

/// A parent comes before its children.
enum Bone {
    Hips,
    LeftUpLeg,
    LeftLeg,
    LeftFoot,
    RightUpLeg,
    RightLeg,
    RightFoot,
    Body,
    LeftArm,
    LeftForeArm,
    LeftHand,
    Head,
    RightArm,
    RightForeArm,
    RightHand,
    BoneCount
};

/// Positions are in cells, in the figure's space.
struct BoneShape {
    std::string_view name;
    /// The hips name themselves.
    Bone parent;
    Vec3 pivot;
    /// The bare limb, from `min` up to but not including `max`. Clothes and hair may stick out of it.
    Int3 min;
    Int3 max;
};

inline constexpr std::array<BoneShape, BoneCount> Bones{{
    {"Hips", Hips, {0, 18, 0}, {-5, 17, -3}, {5, 21, 3}},
    {"LeftUpLeg", Hips, {-3, 17, 0}, {-5, 10, -2}, {-1, 17, 2}},
    {"LeftLeg", LeftUpLeg, {-3, 10, 0}, {-5, 3, -2}, {-1, 10, 2}},
    {"LeftFoot", LeftLeg, {-3, 3, 0}, {-5, 0, -2}, {-1, 3, 4}},
    {"RightUpLeg", Hips, {3, 17, 0}, {1, 10, -2}, {5, 17, 2}},
    {"RightLeg", RightUpLeg, {3, 10, 0}, {1, 3, -2}, {5, 10, 2}},
    {"RightFoot", RightLeg, {3, 3, 0}, {1, 0, -2}, {5, 3, 4}},
    {"Body", Hips, {0, 21, 0}, {-5, 21, -3}, {5, 30, 3}},
    {"LeftArm", Body, {-6.5f, 28.5f, 0}, {-8, 23, -2}, {-5, 30, 2}},
    {"LeftForeArm", LeftArm, {-6.5f, 23, 0}, {-8, 17, -2}, {-5, 23, 2}},
    {"LeftHand", LeftForeArm, {-6.5f, 17, 0}, {-8, 14, -2}, {-5, 17, 2}},
    {"Head", Body, {0, 30, 0}, {-5, 30, -4}, {5, 40, 4}},
    {"RightArm", Body, {6.5f, 28.5f, 0}, {5, 23, -2}, {8, 30, 2}},
    {"RightForeArm", RightArm, {6.5f, 23, 0}, {5, 17, -2}, {8, 23, 2}},
    {"RightHand", RightForeArm, {6.5f, 17, 0}, {5, 14, -2}, {8, 17, 2}},
}};

/// Where a bone rests, in metres from its parent; the hips, from the ground.
inline Vec3 RestOffset(Bone bone) {
    return (Bones[bone].pivot - (bone == Hips ? Vec3() : Bones[Bones[bone].parent].pivot)) * CellSize;
}

/// The middle of a fist, from its wrist.
inline constexpr Vec3 FistCenter{0, -1.5f * CellSize, 0};
/// Degrees by which a barrel, which lies along the forearm, is pitched from the hand bone.
inline constexpr float BarrelPitch = 90;
/// The same for a haft, which leaves the fist at the thumb and leans towards the knuckles.
inline constexpr float HaftPitch = 20;

}  // namespace Rubbleyard::HumanRig
