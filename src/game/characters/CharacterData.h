#pragma once

#include <string>
#include <vector>

#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {

/// A character's record of its body parts. A part that is wholly destroyed is absent.
class CharacterData : public Component {
public:
    using Part = Ref<Kelmora::VoxelObject>;

    /// What the names of its models begin with.
    std::string CharacterPath;
    std::vector<Part> voxelPaths;
    Part Hips;
    Part LeftUpLeg;
    Part LeftLeg;
    Part LeftFoot;
    Part RightUpLeg;
    Part RightLeg;
    Part RightFoot;
    Part Body;
    Part LeftArm;
    Part LeftForeArm;
    Part LeftHand;
    Part Head;
    Part RightArm;
    Part RightForeArm;
    Part RightHand;
};

}  // namespace Rubbleyard
