/*
 * Builds a character's body in two forms from one bone table: destructible voxel parts, and the
 * description of a ragdoll. AddHumanBody must run first, because HumanRagdoll takes the bones it
 * returns. Both walk the rig by bone index, and so do the tables of flesh and of CharacterData
 * members, so those tables have to keep the order of the rig's Bone enum. A voxel part and its
 * limb read their mass from the same Flesh entry, so a change there reaches both.
 */
#include "content/characters/HumanBody.h"

#include "content/voxels/Breakable.h"
#include "engine/animation/Animator.h"
#include "game/characters/CharacterData.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/VoxelCharacterPath.h"
#include "game/core/Layers.h"

namespace Rubbleyard {
namespace {

using namespace HumanRig;

/// What a part is made of. The limits are those of the right side.
struct Flesh {
    // The fifteen parts add up to 76.
    float mass;
    AngularLimits limits;
    int health = 60;
    bool vital = false;
    /// Neighbours overlap at a bent joint, and their sides would flicker if they were equally wide.
    float swell = 1;
};

// Along a leg it alternates: pelvis 1.04, thigh 1, shin 1.04, foot 1. The two sides of a bent hip,
// knee or ankle therefore never lie in the same plane.
constexpr float Swollen = 1.04f;
constexpr Flesh Pelvis{.mass = 13, .health = 140, .vital = true, .swell = Swollen};
constexpr Flesh Chest{.mass = 16, .limits = {{-25, -45, -20}, {40, 45, 20}}, .health = 160, .vital = true};
constexpr Flesh Skull{
    .mass = 6, .limits = {{-40, -55, -25}, {35, 55, 25}}, .health = 70, .vital = true, .swell = 1.02f};
constexpr Flesh Thigh{.mass = 6, .limits = {{-115, -25, -10}, {35, 25, 45}}};
// Zero on y and z leaves a pure hinge. The knee folds towards positive x and the forearm below
// towards negative x, the same two ways in which Sketch.cpp bends them.
constexpr Flesh Shin{.mass = 4, .limits = {{0, 0, 0}, {135, 0, 0}}, .swell = Swollen};
constexpr Flesh Foot{.mass = 2.5f, .limits = {{-35, -10, -10}, {45, 10, 10}}};
constexpr Flesh UpperArm{.mass = 3, .limits = {{-165, -60, -35}, {70, 60, 110}}};
constexpr Flesh Forearm{.mass = 2.5f, .limits = {{-140, 0, 0}, {0, 0, 0}}, .swell = Swollen};
constexpr Flesh Hand{.mass = 2.5f, .limits = {{-40, -40, -30}, {40, 40, 30}}};

// Indexed by Bone, so the skull stands between the left hand and the right arm, as Head does in
// the enum.
constexpr std::array<Flesh, BoneCount> Parts{Pelvis,   Thigh,   Shin, Foot,  Thigh,    Shin,    Foot, Chest,
                                             UpperArm, Forearm, Hand, Skull, UpperArm, Forearm, Hand};

// Pointers to members, in Bone order, let the loop in AddHumanBody fill the named fields of
// CharacterData by index.
constexpr std::array<CharacterData::Part CharacterData::*, BoneCount> Records{
    &CharacterData::Hips,       &CharacterData::LeftUpLeg,    &CharacterData::LeftLeg,   &CharacterData::LeftFoot,
    &CharacterData::RightUpLeg, &CharacterData::RightLeg,     &CharacterData::RightFoot, &CharacterData::Body,
    &CharacterData::LeftArm,    &CharacterData::LeftForeArm,  &CharacterData::LeftHand,  &CharacterData::Head,
    &CharacterData::RightArm,   &CharacterData::RightForeArm, &CharacterData::RightHand};

/// In metres, on each side: limbs that only brush one another should not be in contact.
constexpr float LimbClearance = 0.008f;
/// A bullet takes about three fragments.
constexpr float FleshCollisionStrength = 20;

Kelmora::VoxelObject& AddPart(RagdollDrag& character, SceneObject& bone, const std::string& model, const Flesh& flesh) {
    Kelmora::VoxelObject& voxels = AddBreakable(bone, {model, MaterialLevel::human, flesh.mass});
    voxels.Object().SetLayer(Layers::BodyPart);
    voxels.meshOnly = false;
    voxels.useConvexCollider = true;
    voxels.destructionGS->collisionStrength = FleshCollisionStrength;
    voxels.objectScale *= flesh.swell;
    // Fire burns at the part's origin.
    voxels.pivotType = Kelmora::PivotType::Center;
    // The pivot is now the middle of the model and no longer the joint, so the part moves out by
    // that same middle to stay in place around its bone.
    voxels.GetTransform().SetLocalPosition(InfoOf(model).bounds.Center());

    auto& path = voxels.Object().Add<VoxelCharacterPath>();
    path.voxelObject = voxels;
    path.pathBoneInAnimator = bone.GetTransform();
    path.ragdollController = character;
    path.requireForAlive = flesh.vital;
    path.SetCurrentHealth(flesh.health);
    return voxels;
}

// Mirrors the right side's limits for bones left of the middle. Reflection in x keeps turns about
// x but reverses those about y and z, so these two are negated and their ends swapped to keep min
// below max. The thigh's z range of -10 to 45 becomes -45 to 10 on the left. Bones on the middle
// line, at x = 0, take the table as it is.
AngularLimits LimitsOf(std::size_t bone) {
    const auto [min, max] = Parts[bone].limits;
    if (Bones[bone].pivot.x >= 0) return {min, max};
    return {{min.x, -max.y, -max.z}, {max.x, -min.y, -min.z}};
}

}  // namespace

HumanBones AddHumanBody(RagdollDrag& character, std::string_view look) {
    auto& data = character.Object().Add<CharacterData>();
    data.CharacterPath = look;
    HumanBones bones{};
    for (std::size_t i = 0; i < BoneCount; ++i) {
        const std::string name(Bones[i].name);
        // The hips name themselves as parent, and their own entry is still null here, so they hang
        // from the character. For the others the rig lists parents first, so the pointer is
        // already set.
        SceneObject& parent = i == Hips ? character.Object() : *bones[Bones[i].parent];
        bones[i] = &parent.AddChild(name, RestOffset(static_cast<Bone>(i)));
        data.*Records[i] = AddPart(character, *bones[i], data.CharacterPath + name, Parts[i]);
        data.voxelPaths.push_back(data.*Records[i]);
    }
    return bones;
}

RagdollDesc HumanRagdoll(const HumanBones& bones, Animator& animator, LayerMask ground) {
    // The limbs are what walks into a reward stand, and the stand hands out to anyone tagged as a character.
    RagdollDesc ragdoll{.animator = animator,
                        .chest = Body,
                        .head = Head,
                        .limbLayer = Layers::Limb,
                        .limbTag = Tags::Character,
                        .ground = ground};
    for (std::size_t i = 0; i < BoneCount; ++i) {
        const BoneShape& shape = Bones[i];
        // The box is the bare limb less the clearance on both sides, and its centre is measured
        // from the joint. The right thigh spans 4 by 7 by 4 cells, which gives 0.18 - 0.016 =
        // 0.164 m across and 0.299 m in length, centred 3.5 cells or 0.1575 m below the hip joint.
        ragdoll.limbs.push_back({.bone = bones[i]->GetTransform(),
                                 .parent = shape.parent,
                                 .size = Vec3(shape.max - shape.min) * CellSize - 2 * LimbClearance,
                                 .center = (Vec3(shape.min + shape.max) * 0.5f - shape.pivot) * CellSize,
                                 .mass = Parts[i].mass,
                                 .limits = LimitsOf(i)});
    }
    return ragdoll;
}

}  // namespace Rubbleyard
