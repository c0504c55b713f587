#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/System.h"
#include "game/voxel/ByteStored.h"
#include "game/voxel/Fragment.h"
#include "game/voxel/VoxelData.h"

namespace Rubbleyard::Kelmora {

class VoxelSurface;

/// A `.vox` file, with all that undamaged copies of its models have in common. Each thing is made when it is first
/// asked for, and bad data throws `VoxError`.
class VoxelModelFile {
public:
    explicit VoxelModelFile(std::span<const std::uint8_t> bytes) : file(ReadVoxFile(bytes)) {}

    int ModelCount() const { return static_cast<int>(file.models.size()); }
    /// Throws when building every model would take unreasonable time and memory.
    void CheckTotalSize() const;

    const VoxelData& Grid(int modelIndex);
    std::shared_ptr<VoxelSurface> Surface(int modelIndex, bool use32BitInt);
    std::shared_ptr<const Fragments> StoredFragments(int modelIndex, const ByteStored& asset);
    /// Null when the app package has no fragment text beside `modelPath`.
    std::shared_ptr<const Fragments> PackedFragments(int modelIndex, const std::string& modelPath);

private:
    struct Model {
        VoxelData grid;
        /// With 16-bit and with 32-bit indices.
        std::array<std::shared_ptr<VoxelSurface>, 2> surfaces;
    };

    Model& Converted(int modelIndex);

    VoxFile file;
    std::map<const VoxModel*, Model> models;
    std::map<int, std::shared_ptr<const Fragments>> storedFragments;
    std::map<std::string, std::shared_ptr<const Fragments>> packedFragments;
};

/// The model files that the scene has used, so that a further copy of a model costs next to nothing.
class VoxelLibrary : public System {
public:
    std::shared_ptr<VoxelModelFile> Stored(const std::shared_ptr<const ByteStored>& asset);
    /// Null when the app package has no such file.
    std::shared_ptr<VoxelModelFile> Packed(const std::string& path);

    void OnSceneChanged() override;

private:
    std::map<std::weak_ptr<const ByteStored>, std::shared_ptr<VoxelModelFile>, std::owner_less<>> stored;
    std::map<std::string, std::shared_ptr<VoxelModelFile>> packed;
};

}  // namespace Rubbleyard::Kelmora
