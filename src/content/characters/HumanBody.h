#pragma once

#include <array>
#include <string_view>

#include "content/characters/HumanRig.h"
#include "engine/ragdoll/RagdollDesc.h"

namespace Rubbleyard {

class RagdollDrag;

using HumanBones = std::array<SceneObject*, HumanRig::BoneCount>;

/// Adds the bones below the character, each with its voxel part from the models whose names begin with `look`.
HumanBones AddHumanBody(RagdollDrag& character, std::string_view look);

RagdollDesc HumanRagdoll(const HumanBones& bones, Animator& animator, LayerMask ground);

}  // namespace Rubbleyard
