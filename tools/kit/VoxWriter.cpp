/*
 * Models become the nested chunks of a .vox file. `WriteVox` first finds the extent that all
 * models share, then writes each model against it while gathering one palette and the sizes, from
 * which the scene graph follows. `DescribeVox` works from the same extent, so its notes agree with
 * the file only when both get the same models.
 */
#include "kit/VoxWriter.h"

#include <stdexcept>

#include <fmt/core.h>

namespace Rubbleyard {
namespace {

constexpr int FormatVersion = 150;
constexpr int LargestSide = 256;
constexpr std::size_t PaletteEntries = 256;
constexpr int NoNode = -1;

void Put(Bytes& out, std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        // The lowest byte goes first: 150 becomes 96 00 00 00 in hexadecimal, and -1 becomes four
        // bytes of FF.
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(number >> shift));
    }
}

void Append(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

int CountOf(const auto& list) {
    return static_cast<int>(list.size());
}

void PutText(Bytes& out, std::string_view text) {
    Put(out, {CountOf(text)});
    Append(out, BytesOf(text));
}

void PutChunk(Bytes& out, std::string_view id, const Bytes& content, const Bytes& children = {}) {
    Append(out, BytesOf(id));
    // Both lengths, in bytes, stand ahead of the data, so content and children must be complete
    // before a chunk is put.
    Put(out, {CountOf(content), CountOf(children)});
    Append(out, content);
    Append(out, children);
}

CellRange ExtentOf(std::span<const Model> models) {
    CellRange extent;
    for (const Model& model : models) {
        const CellRange own = model.Cells().Extent();
        if (own.IsEmpty()) throw std::invalid_argument("A model is empty");
        extent = extent.Joined(own);
    }
    return extent;
}

/// The file's z is up, and its y runs backwards from the front of `extent`.
Int3 ToFileAxes(const Int3& cell, const CellRange& extent) {
    // Swapping y and z alone would mirror the model; turning one of them round as well makes it a
    // rotation. With z from -4 to 3, the front cell at 3 gets the file's y of 0 and the one at -4
    // gets 7.
    return {cell.x - extent.min.x, extent.max.z - cell.z, cell.y - extent.min.y};
}

/// The file's number for a colour, counted from 1; a new colour is added to the palette.
int ColorNumber(std::vector<Color32>& palette, const Color32& color) {
    const auto index = std::ranges::find(palette, color) - palette.begin();
    // For a colour not yet listed, `index` is the old length, which is just where the new colour
    // lands.
    if (index == CountOf(palette)) palette.push_back(color);
    // In the format, colour number 0 means an empty cell, which leaves 1 to 255. The 256th colour
    // therefore throws.
    if (palette.size() >= PaletteEntries) throw std::invalid_argument("A model file has more than 255 colours");
    return static_cast<int>(index) + 1;
}

/// Writes a model's size and voxels, and returns the size.
Int3 PutModel(Bytes& out, const Model& model, const CellRange& extent, std::vector<Color32>& palette) {
    Int3 size;
    Bytes voxels;
    model.Cells().ForEachFilled([&](const Int3& cell, const Color32& color) {
        const Int3 at = ToFileAxes(cell, extent);
        // Sizes count from the corner of the shared extent, not from the model's own first cell: a
        // model that fills only 3 to 5 along an axis gets a size of 6.
        size = glm::max(size, at + 1);
        for (const int value : {at.x, at.y, at.z, ColorNumber(palette, color)}) {
            voxels.push_back(static_cast<std::uint8_t>(value));
        }
    });
    // Coordinates above 255 have lost their high bits in the bytes by now, but this throws before
    // those reach `out`.
    if (std::max({size.x, size.y, size.z}) > LargestSide) throw std::invalid_argument("A model is over 256 cells");

    Bytes content;
    Put(content, {size.x, size.y, size.z});
    PutChunk(out, "SIZE", content);
    content.clear();
    // A voxel takes four bytes: three coordinates and a colour number.
    Put(content, {CountOf(voxels) / 4});
    Append(content, voxels);
    PutChunk(out, "XYZI", content);
    return size;
}

void PutTransformNode(Bytes& out, int node, const Int3& translation) {
    // Each transform's child has the next number: the root 0 leads to group 1, and transform 2 to
    // shape 3. Only the root belongs to no layer.
    const int attributes = 0, child = node + 1, layer = node == 0 ? NoNode : 0, frames = 1, frameAttributes = 1;
    Bytes content;
    Put(content, {node, attributes, child, NoNode, layer, frames, frameAttributes});
    PutText(content, "_t");
    PutText(content, fmt::format("{} {} {}", translation.x, translation.y, translation.z));
    PutChunk(out, "nTRN", content);
}

/// A root transform over one group, which holds a transform and a shape for each model.
void PutSceneGraph(Bytes& out, const std::vector<Int3>& sizes) {
    const int groupNode = 1, attributes = 0;
    // Nodes 0 and 1 are taken, so model 0 gets transform 2 and shape 3, and model 1 gets 4 and 5.
    const auto transformNodeOf = [](int model) { return 2 + 2 * model; };
    PutTransformNode(out, 0, {});

    Bytes group;
    Put(group, {groupNode, attributes, CountOf(sizes)});
    for (int model = 0; model < CountOf(sizes); ++model) Put(group, {transformNodeOf(model)});
    PutChunk(out, "nGRP", group);

    // `model` must count in the order in which the models were written. Moving each by half its
    // own size brings the corners together: sizes of 6 and 10 move by 3 and 5, and both start at
    // 0.
    for (int model = 0; const Int3& size : sizes) {
        // A transform places the middle of its model.
        PutTransformNode(out, transformNodeOf(model), size / 2);
        Bytes shape;
        Put(shape, {transformNodeOf(model) + 1, attributes, 1, model, attributes});
        PutChunk(out, "nSHP", shape);
        ++model;
    }
}

}  // namespace

Bytes WriteVox(std::span<const Model> models) {
    const CellRange extent = ExtentOf(models);
    Bytes chunks;
    std::vector<Color32> palette;
    std::vector<Int3> sizes;
    // The palette grows with each model, so it can be written only after this loop.
    for (const Model& model : models) sizes.push_back(PutModel(chunks, model, extent, palette));
    PutSceneGraph(chunks, sizes);

    // The chunk holds a fixed 256 colours, and its first entry is colour number 1.
    palette.resize(PaletteEntries);
    Bytes colors;
    for (const Color32& color : palette) Append(colors, {color.r, color.g, color.b, color.a});
    PutChunk(chunks, "RGBA", colors);

    Bytes file = BytesOf("VOX ");
    Put(file, {FormatVersion});
    PutChunk(file, "MAIN", {}, chunks);
    return file;
}

ModelInfo DescribeVox(std::span<const Model> models) {
    const CellRange extent = ExtentOf(models);
    const Model& first = models.front();
    // The grid starts at the lowest x and y but the highest z, the cell that `ToFileAxes` sends to
    // zero. Cells are centred on whole numbers, so the bounds reach half a cell further: cells 0
    // to 4 span -0.5 to 4.5.
    ModelInfo info{
        .voxelSize = first.VoxelSize(),
        .gridOrigin = first.ToMetres(Vec3(extent.min.x, extent.min.y, extent.max.z) - ModelInfo::FirstCellOffset),
        .bounds = {first.ToMetres(Vec3(extent.min) - 0.5f), first.ToMetres(Vec3(extent.max) + 0.5f)},
    };
    for (const auto& [name, point] : first.Marks()) info.marks[name] = first.ToMetres(point);
    return info;
}

}  // namespace Rubbleyard
