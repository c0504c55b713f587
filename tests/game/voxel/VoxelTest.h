#pragma once

#include "game/voxel/VoxelObject.h"
#include "support/VoxBytes.h"
#include "support/WorldTest.h"

namespace Rubbleyard::Kelmora {

class VoxelTest : public WorldTest {
protected:
    static VoxelObject& Make(const std::string& name, const std::string& chunks, std::vector<std::string> texts) {
        auto& voxels = SceneObject::Create(name).Add<VoxelObject>();
        voxels.voxelData = std::make_shared<const ByteStored>(ByteStored{VoxBytes::File(chunks), std::move(texts)});
        voxels.destructible = true;
        return voxels;
    }

    /// Not yet built: a row of cells along x, each a fragment of its own.
    static VoxelObject& MakeBar(int length = 10) {
        std::string text;
        for (int cell = 0; cell < length; ++cell) text += std::to_string(cell) + ";";
        return Make("Bar", VoxBytes::SolidModel({length, 1, 1}) + VoxBytes::Placing({0}), {text});
    }

    static Vec3 CellOf(const VoxelObject& bar, int x) { return bar.meshFiler->GetTransform().PointToWorld({x, 0, 0}); }

    /// Hits one cell of a bar hard enough for the `count` nearest.
    static void Hit(VoxelObject& bar, int x, int count = 1, float range = 100) {
        constexpr float StrengthOfOneFragment = 3.5f / 30;
        bar.AddDestruction((static_cast<float>(count) + 0.5f) * StrengthOfOneFragment, CellOf(bar, x), {}, range);
    }

    /// The cells of a bar, "#" for each that is there.
    static std::string Cells(const VoxelObject& bar) {
        std::string cells;
        for (const int active : bar.Data().GetVoxels()) cells += active ? '#' : '.';
        return cells;
    }

    /// Long enough for a build, or for a hit with all that follows from it.
    void Settle() { RunFrames(6); }
};

}  // namespace Rubbleyard::Kelmora
