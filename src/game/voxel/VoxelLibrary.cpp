/*
 * Makes grids, surfaces and fragments once and hands the same ones to later callers. The library
 * finds a file by its stored asset or package path, and the file keeps what was made from its
 * models. A null result is cached as well, so a missing package file or fragment text is not
 * looked for again while its entry lasts.
 */
#include "game/voxel/VoxelLibrary.h"

#include <fmt/core.h>

#include "engine/storage/Package.h"
#include "game/voxel/VoxToVoxelData.h"
#include "game/voxel/VoxelSurface.h"

namespace Rubbleyard::Kelmora {
namespace {

// A small file can place a large model any number of times.
constexpr std::size_t MaxModels = 4096;
// Equal to one grid of 512/512/512, which still passes.
constexpr std::int64_t MaxCells = 1 << 27;

/// The entry for `key`, which `make` gives the first time. One that throws leaves no entry.
template <class Map, class Key, class Make>
auto& Cached(Map& cache, const Key& key, Make make) {
    // References to map elements stay valid when others are added, so callers may hold the result
    // while the cache grows.
    const auto found = cache.find(key);
    return (found != cache.end() ? found : cache.emplace(key, make()).first)->second;
}

}  // namespace

void VoxelModelFile::CheckTotalSize() const {
    std::int64_t cells = 0;
    for (const auto& model : file.models) cells += model->size.x * model->size.y * model->size.z;
    if (file.models.size() > MaxModels || cells > MaxCells) {
        throw VoxError(fmt::format("{} models with {} cells are too much for one object", file.models.size(), cells));
    }
}

VoxelModelFile::Model& VoxelModelFile::Converted(int modelIndex) {
    // The key is the model's address and not its index, so entries of `file.models` that point to
    // one model share one grid.
    const VoxModel* model = file.models[modelIndex].get();
    return Cached(models, model, [model] { return Model{VoxToVoxelData::GenerateVoxelData(*model)}; });
}

const VoxelData& VoxelModelFile::Grid(int modelIndex) {
    return Converted(modelIndex).grid;
}

std::shared_ptr<VoxelSurface> VoxelModelFile::Surface(int modelIndex, bool use32BitInt) {
    Model& model = Converted(modelIndex);
    std::shared_ptr<VoxelSurface>& surface = model.surfaces[use32BitInt ? 1 : 0];
    if (!surface) surface = std::make_shared<VoxelSurface>(model.grid, VoxelSurfaceDesc{.use32BitInt = use32BitInt});
    return surface;
}

std::shared_ptr<const Fragments> VoxelModelFile::StoredFragments(int modelIndex, const ByteStored& asset) {
    // The key leaves out the asset: later calls for an index get the first asset's fragments, so
    // one file must be used with one asset.
    return Cached(storedFragments, modelIndex, [&] {
        return std::make_shared<const Fragments>(
            ParseFragmentText(asset.GetVoxelFragment(modelIndex), file.models[modelIndex]->size));
    });
}

std::shared_ptr<const Fragments> VoxelModelFile::PackedFragments(int modelIndex, const std::string& modelPath) {
    const std::string path = FragmentTextPath(modelPath, modelIndex);
    // An unchanged path would have the model file itself read as fragment text.
    if (path == modelPath) return nullptr;
    return Cached(packedFragments, path, [&]() -> std::shared_ptr<const Fragments> {
        const std::optional<std::string> text = Package().ReadText(path);
        if (!text) return nullptr;
        return std::make_shared<const Fragments>(ParseFragmentText(*text, file.models[modelIndex]->size));
    });
}

std::shared_ptr<VoxelModelFile> VoxelLibrary::Stored(const std::shared_ptr<const ByteStored>& asset) {
    // The weak keys do not keep an asset alive, so files whose asset has gone are dropped at each
    // request.
    std::erase_if(stored, [](const auto& entry) { return entry.first.expired(); });
    return Cached(stored, asset, [&] { return std::make_shared<VoxelModelFile>(asset->voxel_bytes); });
}

std::shared_ptr<VoxelModelFile> VoxelLibrary::Packed(const std::string& path) {
    return Cached(packed, path, [&] {
        const std::optional<std::vector<std::uint8_t>> bytes = Package().ReadBytes(path);
        return bytes ? std::make_shared<VoxelModelFile>(*bytes) : nullptr;
    });
}

// Surfaces and fragments already handed out live on with their holders, but a reference from
// `Grid` ends with its file.
void VoxelLibrary::OnSceneChanged() {
    stored.clear();
    packed.clear();
}

}  // namespace Rubbleyard::Kelmora
