#pragma once

#include <string>
#include <vector>

#include "engine/vox/VoxFile.h"

/// The pieces of a `.vox` file as strings of bytes, to be joined into good files and bad ones.
namespace Rubbleyard::VoxBytes {

std::string Ints(std::initializer_list<std::int32_t> values);
std::string Chunk(const std::string& id, const std::string& content, const std::string& children = {});

/// A size chunk and a voxel chunk.
std::string Model(const Int3& size, const std::vector<VoxVoxel>& voxels);
/// A model with every cell filled.
std::string SolidModel(const Int3& size);
/// The first entries of a palette; the rest are black.
std::string Palette(const std::vector<Color32>& colors);

std::string TransformNode(int id, int child);
std::string ShapeNode(int id, const std::vector<int>& models);
/// A scene graph that places each of these models in turn.
std::string Placing(const std::vector<int>& models);

std::vector<std::uint8_t> File(const std::string& chunks);

}  // namespace Rubbleyard::VoxBytes
