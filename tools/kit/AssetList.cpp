/*
 * Stores each asset as a recipe of closures, so adding one builds nothing: models, pictures and
 * sounds are computed when `make` is called. Model recipes run ModelFiles, which writes the .vox
 * bytes first, splits fragments from those same bytes and draws the icon last. A recipe also keeps
 * the model generator and a view, from which a preview can be made without the files.
 */
#include "kit/AssetList.h"

#include <stdexcept>

#include <fmt/core.h>

#include "game/voxel/FragmentSplit.h"
#include "game/voxel/VoxToVoxelData.h"
#include "kit/VoxWriter.h"

namespace Rubbleyard {
namespace {

constexpr int IconSide = 192;
/// A pale rim keeps dark models readable on the dark panels.
constexpr int IconRimWidth = 2;
constexpr Color IconRimColor{1, 1, 1, 0.55f};

PackageFile IconFile(std::string_view name, const std::vector<Model>& models, const Viewpoint& view) {
    return {IconPath(name), Portrait(models, view, IconSide).Outlined(IconRimWidth, IconRimColor).ToPng()};
}

/// Splits the models as the game's reader delivers them, so that the indices are those of the game's grids.
std::vector<PackageFile> FragmentFiles(const PackageFile& vox, const FragmentSize& size) {
    using namespace Kelmora;
    // The generator starts from the same seed for each asset, so a split does not depend on which
    // assets were built before or beside it.
    constexpr std::uint64_t Seed = 1;
    RandomGenerator random(Seed);
    std::vector<PackageFile> files;
    for (int index = 0; const auto& model : ReadVoxFile(vox.content).models) {
        const Fragments fragments =
            SplitIntoFragments(VoxToVoxelData::GenerateVoxelData(*model), size.min, size.max, random);
        files.push_back({FragmentTextPath(vox.path, index++), BytesOf(FormatFragmentText(fragments))});
    }
    return files;
}

std::vector<PackageFile> ModelFiles(std::string_view name, const std::vector<Model>& models, const ModelDesc& desc) {
    ModelInfo info = DescribeVox(models);
    info.fragments = desc.fragments.value_or(FragmentSize{});
    // The .vox file has to stay first, because the fragment step reads it back through
    // `files.front()`.
    std::vector<PackageFile> files{{ModelPath(name), WriteVox(models)}, {ModelInfoPath(name), BytesOf(info.ToText())}};
    if (desc.fragments) std::ranges::move(FragmentFiles(files.front(), *desc.fragments), std::back_inserter(files));
    if (desc.icon) files.push_back(IconFile(name, models, *desc.icon));
    return files;
}

std::function<std::vector<Model>()> AsList(std::function<Model()> make) {
    return [make = std::move(make)] { return std::vector{make()}; };
}

}  // namespace

void AssetList::AddModel(std::string name, std::function<Model()> make, const ModelDesc& desc) {
    AddModels(std::move(name), AsList(std::move(make)), desc);
}

void AssetList::AddModels(std::string name, std::function<std::vector<Model>()> make, const ModelDesc& desc) {
    // Copies `name` and `make`, so it must come before the next statement moves them away. Calling
    // both `make` and `models` of a recipe generates the models twice.
    const auto files = [=] { return ModelFiles(name, make(), desc); };
    recipes.push_back({std::move(name), files, std::move(make), desc.icon.value_or(Viewpoint{})});
}

void AssetList::AddIcon(std::string name, std::function<Model()> make, const Viewpoint& view) {
    const auto files = [=] { return std::vector{IconFile(name, {make()}, view)}; };
    recipes.push_back({std::move(name), files, AsList(std::move(make)), view});
}

void AssetList::AddSound(const std::string& name, std::function<Sound()> make, float loudness) {
    AddFile("Sounds/" + name + ".wav", [make = std::move(make), loudness] { return make().ToWav(loudness); });
}

void AssetList::AddFile(std::string path, std::function<Bytes()> make) {
    const auto files = [path, make = std::move(make)] { return std::vector{PackageFile{path, make()}}; };
    // With `models` unset, ModelRecipe passes over this entry even if the name matches.
    recipes.push_back({std::move(path), files});
}

// When a name occurs twice, the entry added first wins. The reference points into `recipes`, so
// adding another asset may invalidate it.
const AssetList::Recipe& AssetList::ModelRecipe(std::string_view name) const {
    for (const Recipe& recipe : recipes) {
        if (recipe.name == name && recipe.models) return recipe;
    }
    throw std::out_of_range(fmt::format("There is no model \"{}\"", name));
}

Picture Portrait(const std::vector<Model>& models, const Viewpoint& view, int side) {
    Diorama diorama;
    for (const Model& model : models) diorama.Add(model);
    return diorama.Draw(Int2(side), view);
}

}  // namespace Rubbleyard
