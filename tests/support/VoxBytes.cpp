/*
 * Builds `.vox` data from the inside out: numbers and names become node or voxel content, Chunk
 * adds the header with both sizes, and File wraps the joined chunks in MAIN. Sizes are taken from
 * the strings themselves, so content must be complete before it is wrapped.
 */
#include "support/VoxBytes.h"

namespace Rubbleyard::VoxBytes {
namespace {

std::string Bytes(std::initializer_list<std::uint8_t> values) {
    return {values.begin(), values.end()};
}

std::string CountOf(const auto& list) {
    return Ints({static_cast<std::int32_t>(list.size())});
}

std::string NamedNode(int id) {
    // One attribute follows the id: a key of 5 bytes and a value of 4, each after its length.
    return Ints({id, 1, 5}) + "_name" + Ints({4}) + "node";
}

}  // namespace

std::string Ints(std::initializer_list<std::int32_t> values) {
    std::string bytes;
    for (const std::int32_t value : values) {
        // Lowest byte first: 200 becomes C8 00 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

std::string Chunk(const std::string& id, const std::string& content, const std::string& children) {
    return id + CountOf(content) + CountOf(children) + content + children;
}

std::string Model(const Int3& size, const std::vector<VoxVoxel>& voxels) {
    std::string list = CountOf(voxels);
    for (const VoxVoxel& voxel : voxels) list += Bytes({voxel.x, voxel.y, voxel.z, voxel.colorIndex});
    return Chunk("SIZE", Ints({size.x, size.y, size.z})) + Chunk("XYZI", list);
}

std::string SolidModel(const Int3& size) {
    std::vector<VoxVoxel> voxels;
    // Voxel coordinates are single bytes, so a side may be at most 256 cells long.
    const auto byte = [](int coordinate) { return static_cast<std::uint8_t>(coordinate); };
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) voxels.push_back({byte(x), byte(y), byte(z)});
        }
    }
    return Model(size, voxels);
}

std::string Palette(const std::vector<Color32>& colors) {
    std::string entries;
    for (const Color32& color : colors) entries += Bytes({color.r, color.g, color.b, color.a});
    // Fills up with zero bytes, alpha included, and cuts off colours beyond a full palette.
    entries.resize(sizeof(VoxPalette));
    return Chunk("RGBA", entries);
}

std::string TransformNode(int id, int child) {
    return Chunk("nTRN", NamedNode(id) + Ints({child, -1, 0, 1, 0}));
}

std::string ShapeNode(int id, const std::vector<int>& models) {
    std::string list = CountOf(models);
    for (const int model : models) list += Ints({model, 0});
    return Chunk("nSHP", NamedNode(id) + list);
}

std::string Placing(const std::vector<int>& models) {
    return TransformNode(0, 1) + ShapeNode(1, models);
}

std::vector<std::uint8_t> File(const std::string& chunks) {
    const std::string bytes = "VOX " + Ints({200}) + Chunk("MAIN", {}, chunks);
    return {bytes.begin(), bytes.end()};
}

}  // namespace Rubbleyard::VoxBytes
