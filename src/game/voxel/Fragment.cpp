/*
 * Converts fragments to and from text, and names the file that holds it. A fragment's number is
 * its place between the separators, so empty pieces are kept as empty slots. Parsing runs
 * ForEachPiece over the fragments and again over the indices of each, down to ParseIndex, which
 * throws on the first bad one. Origins are not in the text; GetMinV3 works them out again.
 */
#include "game/voxel/Fragment.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/vox/VoxFile.h"
#include "game/voxel/VoxelData.h"

namespace Rubbleyard::Kelmora {
namespace {

constexpr std::string_view Blanks = " \t\n\v\f\r";

/// Calls `visit` for each piece between separators, empty ones included.
template <class Visit>
void ForEachPiece(std::string_view text, char separator, Visit visit) {
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        visit(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "1;" gives "1" and "", and an empty text
    // gives one empty piece.
    visit(text);
}

int ParseIndex(std::string_view text, int cellCount, std::size_t fragment) {
    // Blanks alone are removed entirely here; on the next line npos + 1 then wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(Blanks) + 1);
    // from_chars takes no plus sign. "+-" keeps its plus and so fails, or "+-0" would pass for 0.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int index = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, index);
    // `stop` short of the end catches trailing characters, as in "12a"; a number too large for an
    // int sets `error`.
    if (error != std::errc() || stop != end) {
        throw VoxError(fmt::format("fragment {} has an index that is not a number", fragment));
    }
    if (index < 0 || index >= cellCount) {
        throw VoxError(fmt::format("fragment {} has the index {}, which is outside the grid", fragment, index));
    }
    return index;
}

}  // namespace

Int3 GetMinV3(std::span<const int> cells, const Int3& gridSize) {
    // `gridSize` lies above every coordinate. The axes are taken separately: (3, 0, 2) and (1, 2,
    // 2) give (1, 0, 2), which need not be one of the cells.
    Int3 lowest = cells.empty() ? Int3() : gridSize;
    for (const int index : cells) lowest = glm::min(lowest, To3D(index, gridSize));
    return lowest;
}

std::string FormatFragmentText(const Fragments& fragments) {
    std::string text;
    for (const Fragment& fragment : fragments) {
        // Goes before each fragment but the first, so {1, 2}, {} and {5} become "1,2;;5".
        if (&fragment != fragments.data()) text += ';';
        fmt::format_to(std::back_inserter(text), "{}", fmt::join(fragment.cells, ","));
    }
    return text;
}

Fragments ParseFragmentText(std::string_view text, const Int3& gridSize) {
    const int cellCount = gridSize.x * gridSize.y * gridSize.z;
    Fragments fragments;
    std::vector<int> cells;
    ForEachPiece(text, ';', [&](std::string_view piece) {
        cells.clear();
        if (!piece.empty() && piece != " ") {
            ForEachPiece(piece, ',', [&](std::string_view index) {
                cells.push_back(ParseIndex(index, cellCount, fragments.size()));
            });
        }
        fragments.push_back({cells, GetMinV3(cells, gridSize)});
    });
    return fragments;
}

std::string FragmentTextPath(std::string modelPath, int modelIndex) {
    constexpr std::string_view Extension = ".vox";
    const std::string ending = fmt::format("_{}.txt", modelIndex);
    // Replaces every occurrence. The search resumes at the inserted text, which holds no ".vox",
    // so it ends; a path without one comes back unchanged.
    for (std::size_t at = modelPath.find(Extension); at != std::string::npos; at = modelPath.find(Extension, at)) {
        modelPath.replace(at, Extension.size(), ending);
    }
    return modelPath;
}

}  // namespace Rubbleyard::Kelmora
