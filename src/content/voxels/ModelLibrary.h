#pragma once

#include <memory>
#include <string_view>

#include "content/voxels/ModelInfo.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

// What the asset maker wrote, by the name under which its recipe was added. Each is read once and then shared; all but
// the icon throw when the package has no such model.
namespace Rubbleyard {

struct ByteStored;
namespace Kelmora {
class VoxelData;
}

/// A model's bounds and marks, in metres from its pivot.
const ModelInfo& InfoOf(std::string_view model);

/// The grid of a file's first model.
const Kelmora::VoxelData& CellsOf(std::string_view model);

/// The mesh of a file's first model, in the file's axes and in cells. `AddModel` stands it up.
MeshPtr MeshOf(std::string_view model);

/// A model file and its fragment texts as a data asset.
std::shared_ptr<const ByteStored> StoredModel(std::string_view model);

inline Sprite IconOf(std::string_view name) {
    return {IconPath(name)};
}

}  // namespace Rubbleyard
