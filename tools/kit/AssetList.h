#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/voxels/ModelInfo.h"
#include "kit/Diorama.h"
#include "kit/Sound.h"

namespace Rubbleyard {

/// What is written besides a model's .vox file and its notes.
struct ModelDesc {
    /// Set it for whatever can break. A hit takes the fragments whose corner is within its range, so they should be
    /// small beside the range of the weakest weapon that is meant to hurt.
    std::optional<FragmentSize> fragments;
    /// Set it, to `Viewpoint{}` if to nothing else, for an icon of the same name.
    std::optional<Viewpoint> icon;
};

struct PackageFile {
    /// Inside the app package.
    std::string path;
    Bytes content;
};

/// The recipes for everything in the app package. They run side by side, so they share no mutable state.
class AssetList {
public:
    struct Recipe {
        std::string name;
        std::function<std::vector<PackageFile>()> make;
        /// The models to show in a preview; unset for other kinds of asset.
        std::function<std::vector<Model>()> models;
        Viewpoint view;
    };

    /// Models/`name`.vox, which templates ask for by `name`.
    void AddModel(std::string name, std::function<Model()> make, const ModelDesc& desc = {});
    /// One file of several models, all drawn in the same coordinates.
    void AddModels(std::string name, std::function<std::vector<Model>()> make, const ModelDesc& desc = {});
    /// Icons/`name`.png alone, for a thing that the game puts together from several models.
    void AddIcon(std::string name, std::function<Model()> make, const Viewpoint& view = {});
    /// Sounds/`name`.wav, scaled so that it cannot clip. A `loudness` below 1 makes it fainter than that.
    void AddSound(const std::string& name, std::function<Sound()> make, float loudness = 1);
    /// Any other file.
    void AddFile(std::string path, std::function<Bytes()> make);

    const std::vector<Recipe>& Recipes() const { return recipes; }
    /// The recipe of the model or icon `name`; throws when there is none.
    const Recipe& ModelRecipe(std::string_view name) const;

private:
    std::vector<Recipe> recipes;
};

/// A square picture of models that share their coordinates, on a clear background.
Picture Portrait(const std::vector<Model>& models, const Viewpoint& view, int side);

}  // namespace Rubbleyard
