#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/math/Bounds.h"

namespace Rubbleyard {

/// The radii, in cells, between which a model is split into fragments.
struct FragmentSize {
    float min = 2;
    float max = 4;
};

/// What the asset maker notes beside each model file, so that no template repeats a model's numbers.
/// Lengths are metres from the model's pivot.
struct ModelInfo {
    /// Where a voxel object shows the centre of its grid's first cell, in cells from itself.
    static constexpr Vec3 FirstCellOffset{-0.5f, 0.5f, 0.5f};

    float voxelSize = 1;
    /// Where a voxel object with the standard pivot type stands so that the model's pivot is its parent's origin.
    Vec3 gridOrigin;
    Bounds bounds;
    FragmentSize fragments;
    /// The points that the model's author marked: a muzzle, a seat, an axle.
    std::map<std::string, Vec3, std::less<>> marks;

    /// Throws when the model has no such mark.
    Vec3 Mark(std::string_view name) const;

    std::string ToText() const;
    /// Throws when the text is not one that `ToText` wrote.
    static ModelInfo FromText(const std::string& text);
};

// Where the files of a named asset lie in the app package.
std::string ModelPath(std::string_view name);
std::string ModelInfoPath(std::string_view name);
std::string IconPath(std::string_view name);

}  // namespace Rubbleyard
