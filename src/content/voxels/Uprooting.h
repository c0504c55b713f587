#pragma once

#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {

/// Beside a voxel object that stands fast: lets it fall once hits have taken most of what it stands on. A blast that
/// leaves no stump would otherwise leave it hanging in the air.
class Uprooting final : public Component {
public:
    void OnStart() override;

private:
    /// How many cells of the lowest layer are left.
    int Footing() const;
    void OnHit(const Vec3& point, float strength, float shareLeft);

    int wholeFooting = 0;
};

}  // namespace Rubbleyard
