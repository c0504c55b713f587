/*
 * Reads models from the app package on first request and keeps each result for the rest of the
 * run. The public functions pass a loader to Cached, which runs it only for a name that its table
 * lacks. Required turns an absent file into an exception.
 */
#include "content/voxels/ModelLibrary.h"

#include <fmt/core.h>

#include "engine/storage/Package.h"
#include "game/voxel/ByteStored.h"
#include "game/voxel/Fragment.h"
#include "game/voxel/GreedyMesher.h"
#include "game/voxel/VoxToVoxelData.h"

namespace Rubbleyard {
namespace {

template <class Content>
Content Required(std::optional<Content> content, std::string_view model) {
    if (!content) throw std::runtime_error(fmt::format("The app package has no model \"{}\"", model));
    return std::move(*content);
}

/// What `load` gave the first time that it was asked for this model. Each lambda has a table of its own.
template <class Load>
const auto& Cached(std::string_view model, Load load) {
    // A map keeps its elements in place as it grows, so references handed out earlier stay valid.
    static std::map<std::string, decltype(load()), std::less<>> loaded;
    const auto found = loaded.find(model);
    // If loading throws, nothing is stored, and the next request tries again.
    return (found != loaded.end() ? found : loaded.emplace(model, load()).first)->second;
}

}  // namespace

const ModelInfo& InfoOf(std::string_view model) {
    return Cached(model,
                  [&] { return ModelInfo::FromText(Required(Package().ReadText(ModelInfoPath(model)), model)); });
}

const Kelmora::VoxelData& CellsOf(std::string_view model) {
    return Cached(model, [&] {
        const VoxFile file = ReadVoxFile(Required(Package().ReadBytes(ModelPath(model)), model));
        return Kelmora::VoxToVoxelData::GenerateVoxelData(*file.models.at(0));
    });
}

MeshPtr MeshOf(std::string_view model) {
    // This goes through CellsOf, so the grid stays in memory as well.
    return Cached(model, [&] { return Kelmora::MeshGrid(CellsOf(model)); });
}

std::shared_ptr<const ByteStored> StoredModel(std::string_view model) {
    return Cached(model, [&] {
        const std::string path = ModelPath(model);
        ByteStored stored{Required(Package().ReadBytes(path), model)};
        // Fragment texts count up from 0 and end at the first gap: with 0, 1 and 3 present, only 0
        // and 1 are taken. Having none is allowed.
        for (int index = 0; auto text = Package().ReadText(Kelmora::FragmentTextPath(path, index)); ++index) {
            stored.voxelFragments.push_back(std::move(*text));
        }
        return std::make_shared<const ByteStored>(std::move(stored));
    });
}

}  // namespace Rubbleyard
