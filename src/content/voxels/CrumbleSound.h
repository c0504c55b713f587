#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {

/// Lets pieces be heard breaking off a voxel object, from where it was hit. It has an object of its own, which it
/// moves.
class CrumbleSound final : public Component {
public:
    /// Adds one below `parent`, which has to outlast the voxel object.
    static void AddTo(SceneObject& parent, Kelmora::VoxelObject& voxels);

private:
    void OnHit(const Vec3& point, float strength, float shareLeft);

    std::vector<AudioClip> takes;
    std::size_t timesPlayed = 0;
    float lastShare = 1;
    double quietUntil = 0;
};

}  // namespace Rubbleyard
