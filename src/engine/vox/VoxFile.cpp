/*
 * Turns the bytes of a `.vox` file into the list of models that its scene graph places.
 * `ReadVoxFile` checks the header and hands the main chunk's children one by one to `Parser`,
 * which stores sizes, voxels, colours and graph nodes as they come. References between them are
 * plain numbers that may point forwards, so they are resolved in `Finish`, after the last chunk.
 * The cursors are views of the caller's bytes, which must stay alive until the call returns.
 */
#include "engine/vox/VoxFile.h"

#include <map>
#include <optional>

#include <fmt/core.h>

#include "engine/vox/ByteCursor.h"

namespace Rubbleyard {
namespace {

// Transforms times shape entries can outgrow the file by far.
constexpr std::size_t MaxPlacements = 1 << 20;

/// For a file that brings no palette: six levels of each channel, light to dark, and then a ramp of greys.
VoxPalette DefaultPalette() {
    constexpr int Levels = 6;
    constexpr int CubeSize = Levels * Levels * Levels;
    // Counts down from full brightness: step 0 gives 255, step 1 gives 204 and step 5 gives 0. The
    // remainder comes first, so a caller may pass an undivided index.
    const auto level = [](int step) { return static_cast<std::uint8_t>(255 - step % Levels * 255 / (Levels - 1)); };

    VoxPalette palette;
    // The index is read as a three-digit number in base 6 with red as the leading digit: 37 is
    // 1-0-1, which gives 204/255/204.
    for (int i = 0; i < CubeSize; ++i) palette[i] = {level(i / (Levels * Levels)), level(i / Levels), level(i)};
    for (int i = CubeSize; i < std::ssize(palette); ++i) {
        // Runs from 250 at index 216 down to 16 at index 255, so the cast loses nothing.
        const auto grey = static_cast<std::uint8_t>(250 - (i - CubeSize) * 6);
        palette[i] = {grey, grey, grey};
    }
    return palette;
}

std::int64_t CellCount(const Int3& size) {
    return std::int64_t{size.x} * size.y * size.z;
}

struct Chunk {
    std::string_view id;
    ByteCursor content;
    ByteCursor children;
};

Chunk ReadChunk(ByteCursor& cursor) {
    const std::string_view id = cursor.Text(4);
    const std::size_t contentSize = cursor.Count();
    const std::size_t childrenSize = cursor.Count();
    // The items in braces are evaluated left to right, which takes the content before the
    // children. `Count` checked each size alone, and `Bytes` catches a sum that is too large: with
    // 100 bytes left, sizes of 60 and 60 pass `Count`, and the second `Bytes` throws.
    return {id, ByteCursor(cursor.Bytes(contentSize)), ByteCursor(cursor.Bytes(childrenSize))};
}

/// Gathers chunks in whatever order they come, and ties them together at the end.
class Parser {
public:
    // The chunk was cut from its parent whole, so an unknown id, or content that a handler leaves
    // unread, does not shift the start of the next chunk.
    void Read(Chunk chunk) {
        if (chunk.id == "SIZE") ReadSize(chunk.content);
        if (chunk.id == "XYZI") ReadVoxels(chunk.content);
        if (chunk.id == "RGBA") ReadPalette(chunk.content);
        if (chunk.id == "nTRN") ReadTransform(chunk.content);
        if (chunk.id == "nSHP") ReadShape(chunk.content);
    }

    VoxFile Finish() const {
        // Has to come first: the loop below indexes `placed` and `models` without a check of its
        // own.
        CheckShapes();
        VoxFile file;
        std::vector<bool> placed(models.size());
        std::int64_t cells = 0;
        for (const std::int32_t child : transformChildren) {
            const auto shape = shapes.find(child);
            // A transform may also lead to a node that is not a shape, which places nothing here.
            if (shape == shapes.end()) continue;
            // Tested before the entries are added, so the list cannot pass the limit. With 2,000
            // entries in a shape, 524 transforms fit and the next one throws.
            if (file.models.size() + shape->second.size() > MaxPlacements) {
                throw VoxError(fmt::format("the scene graph places more than {} models", MaxPlacements));
            }
            for (const std::int32_t model : shape->second) {
                // A 10/10/10 model that is placed twice is listed twice but adds 1,000 cells once.
                if (!placed[model]) cells += CellCount(models[model]->size);
                placed[model] = true;
                file.models.push_back(models[model]);
            }
            if (cells > VoxFile::CellBudget) {
                throw VoxError(fmt::format("its models declare more than {} cells, the most that a file may have",
                                           VoxFile::CellBudget));
            }
        }
        return file;
    }

private:
    void ReadSize(ByteCursor& content) {
        const Int3 size{content.Int(), content.Int(), content.Int()};
        // Clamping changes a size exactly when an axis is out of range: 0/5/300 would become
        // 1/5/256.
        if (glm::clamp(size, 1, VoxModel::MaxSide) != size) {
            throw VoxError(fmt::format("model {} has the size {}/{}/{}", models.size(), size.x, size.y, size.z));
        }
        pendingSize = size;
    }

    void ReadVoxels(ByteCursor& content) {
        if (!pendingSize) throw VoxError(fmt::format("model {} has no size", models.size()));
        VoxModel model{.size = *pendingSize, .palette = palette};
        // One size serves one model, so the next voxel chunk needs a size chunk of its own before
        // it.
        pendingSize.reset();
        // `Count` compares the number with the bytes left, so an inflated one throws before any
        // memory is asked for.
        model.voxels.resize(content.Count(sizeof(VoxVoxel)));
        for (VoxVoxel& voxel : model.voxels) {
            const auto bytes = content.Bytes(sizeof(VoxVoxel));
            voxel = {bytes[0], bytes[1], bytes[2], bytes[3]};
        }
        // The position in this list is the number by which shapes name the model, so the file's
        // order must be kept.
        models.push_back(std::make_shared<const VoxModel>(std::move(model)));
    }

    void ReadPalette(ByteCursor& content) {
        // Overwrites the shared palette in place, so models that were read before this chunk get
        // the new colours too.
        for (Color32& color : *palette) {
            const auto bytes = content.Bytes(sizeof(Color32));
            color = {bytes[0], bytes[1], bytes[2], bytes[3]};
        }
    }

    void ReadTransform(ByteCursor& content) {
        ReadNodeId(content);
        transformChildren.push_back(content.Int());
    }

    void ReadShape(ByteCursor& content) {
        const std::int32_t id = ReadNodeId(content);
        // An entry takes at least eight bytes: the model's number and the length of its attribute
        // list, which is there even when the list is empty.
        std::vector<std::int32_t> listed(content.Count(2 * sizeof(std::int32_t)));
        for (std::int32_t& model : listed) {
            model = content.Int();
            content.SkipDictionary();
        }
        // If two shapes have the same id, the first one stays.
        shapes.emplace(id, std::move(listed));
    }

    static std::int32_t ReadNodeId(ByteCursor& content) {
        const std::int32_t id = content.Int();
        content.SkipDictionary();
        return id;
    }

    // Covers shapes that no transform reaches as well, so one bad number rejects the file.
    void CheckShapes() const {
        for (const auto& [id, listed] : shapes) {
            for (const std::int32_t model : listed) {
                if (model < 0 || model >= std::ssize(models)) {
                    throw VoxError(fmt::format("node {} names the missing model {}", id, model));
                }
            }
        }
    }

    std::shared_ptr<VoxPalette> palette = std::make_shared<VoxPalette>(DefaultPalette());
    std::optional<Int3> pendingSize;
    std::vector<std::shared_ptr<const VoxModel>> models;
    std::vector<std::int32_t> transformChildren;
    std::map<std::int32_t, std::vector<std::int32_t>> shapes;
};

}  // namespace

VoxFile ReadVoxFile(std::span<const std::uint8_t> bytes) {
    ByteCursor cursor(bytes);
    if (cursor.Text(4) != "VOX ") throw VoxError("it is not a .vox file");
    // The version: every one so far frames its chunks alike.
    cursor.Int();
    Chunk main = ReadChunk(cursor);
    if (main.id != "MAIN") throw VoxError("the main chunk is missing");

    Parser parser;
    while (!main.children.AtEnd()) parser.Read(ReadChunk(main.children));
    return parser.Finish();
}

}  // namespace Rubbleyard
