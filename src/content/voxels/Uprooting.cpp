#include "content/voxels/Uprooting.h"

namespace Rubbleyard {

using Kelmora::VoxelObject;

void Uprooting::OnStart() {
    wholeFooting = Footing();
    Require<VoxelObject>().onDestructionPercentage.Add(*this, &Uprooting::OnHit);
}

int Uprooting::Footing() const {
    const Kelmora::VoxelData& grid = Require<VoxelObject>().Data();
    int count = 0;
    for (int index = 0; index < grid.Size().x * grid.Size().y; ++index) count += grid.IsActive(index);
    return count;
}

void Uprooting::OnHit(const Vec3& /*point*/, float /*strength*/, float /*shareLeft*/) {
    // The voxel object reads this right after it has reported the hit.
    if (2 * Footing() <= wholeFooting) Require<VoxelObject>().destructionGS->physicsOnCollision = true;
}

}  // namespace Rubbleyard
