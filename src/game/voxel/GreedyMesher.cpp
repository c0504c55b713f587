/*
 * Covers the faces between filled and empty cells with rectangles. GreedyMesher keeps the
 * occupancy bits turned for the axes, so that PlaneMesher finds the faces of a plane by comparing
 * two layers word by word. FindFaces marks them in `faces`; TakeQuad then grows a rectangle from
 * the first one left and strikes it out, until the plane is bare. Bits are read by (u, v, plane),
 * shades in the grid's own order through strides.
 */
#include "game/voxel/GreedyMesher.h"

#include <algorithm>
#include <bit>

namespace Rubbleyard::Kelmora {
namespace {

using Word = BitGrid::Word;
using Shade = VoxelData::Shade;
constexpr int WordBits = BitGrid::WordBits;

/// The bits from `first` up to `end` that fall in the word that holds `first`.
Word RunInWord(int first, int end) {
    const int skipped = first % WordBits;
    // `first` must lie below `end`, since a count of 0 would mean an undefined shift by 64. For 60
    // up to 70 this gives bits 60 to 63, and the next call, from 64, bits 0 to 5.
    const int count = std::min(end - first, WordBits - skipped);
    return ~Word{0} >> (WordBits - count) << skipped;
}

// Sets the low six bits and adds one: 60 gives 64, and 64 gives 128.
int NextWordStart(int bit) {
    return (bit | (WordBits - 1)) + 1;
}

/// Meshes the planes across one axis. In a plane, u is the next axis and v the one after.
template <Merge Rule>
class PlaneMesher {
public:
    PlaneMesher(const VoxelData& grid, const BitGrid& across, int planeAxis, std::vector<MeshQuad>& output)
        : data(grid),
          occupancy(across),
          axis(planeAxis),
          size(across.Size()),
          wordsPerRow(across.WordsPerRow()),
          quads(output),
          faces(wordsPerRow * size.y) {
        // The shades are not turned with the bits. Across axis 0, u is y with a stride of size.x,
        // v is z with size.x * size.y, and one layer is a step of 1.
        const Int3 strides{1, grid.Size().x, grid.Size().x * grid.Size().y};
        uStride = strides[(axis + 1) % 3];
        vStride = strides[(axis + 2) % 3];
        layerStride = strides[axis];
    }

    // Plane p lies between the layers p - 1 and p, so planes run from 0 to `size.z` inclusive.
    // TakeQuad strikes out at least the face it starts from, which ends the loop over a word.
    void MeshPlane(int plane) {
        if (!FindFaces(plane)) return;
        const Word* word = faces.data();
        for (int v = 0; v < size.y; ++v) {
            for (int u = 0; u < size.x; u += WordBits, ++word) {
                while (*word != 0) TakeQuad(u + std::countr_zero(*word), v, plane);
            }
        }
    }

private:
    bool FindFaces(int plane) {
        const bool outer = plane == 0 || plane == size.z;
        // An outer plane has a layer on one side only, and the clamping makes `upper` that layer
        // at both ends. Between two layers, XOR leaves the cells where exactly one side is filled.
        const Word* upper = occupancy.Layer(std::min(plane, size.z - 1)).data();
        const Word* lower = occupancy.Layer(std::max(plane - 1, 0)).data();
        Word* found = faces.data();
        Word any = 0;
        for (std::size_t i = 0, count = faces.size(); i < count; ++i) {
            any |= found[i] = outer ? upper[i] : upper[i] ^ lower[i];
        }
        return any != 0;
    }

    /// Grows a rectangle from its first face, along u and then along v, and strikes its faces out.
    void TakeQuad(int u, int v, int plane) {
        const bool filledAbove = plane < size.z && occupancy.Test({u, v, plane});
        // Reads the shades on the filled side of the plane: layer `plane`, or the one before it.
        const Shade* cell = data.Shades().data() + u * uStride + v * vStride + (plane - !filledAbove) * layerStride;
        const Shade shade = *cell;
        Word* row = &faces[v * wordsPerRow];

        int end = u + 1;
        while (end < size.x && (row[BitGrid::WordOf(end)] & BitGrid::Bit(end)) &&
               Matches(cell[(end - u) * uStride], shade)) {
            ++end;
        }
        int height = 0;
        // The first row is known to fit. A further row joins only over the full width: with one
        // shade at u 0 to 2 in the first row and 0 to 3 in the second, the rectangle is 3 by 2 and
        // the last face is left for another.
        do {
            for (int at = u; at < end; at = NextWordStart(at)) row[BitGrid::WordOf(at)] &= ~RunInWord(at, end);
            row += wordsPerRow;
            ++height;
        } while (v + height < size.y && HasFaces(row, u, end) && AllMatch(cell + height * vStride, end - u, shade));

        // Puts u, v and plane back into the order x, y, z; across axis 1, u is z and v is x.
        quads.push_back({.cell = axis == 0   ? Int3(plane, u, v)
                                 : axis == 1 ? Int3(v, plane, u)
                                             : Int3(u, v, plane),
                         .width = static_cast<std::int16_t>(end - u),
                         .height = static_cast<std::int16_t>(height),
                         .axis = static_cast<std::int8_t>(axis),
                         .normal = static_cast<std::int8_t>(filledAbove ? 1 : -1),
                         .color = data.ColorOf(shade)});
    }

    static bool HasFaces(const Word* row, int first, int end) {
        for (int at = first; at < end; at = NextWordStart(at)) {
            if (RunInWord(at, end) & ~row[BitGrid::WordOf(at)]) return false;
        }
        return true;
    }

    // Only the filled side of the first face is compared: a face whose cell is empty there looks the other way.
    static bool Matches(Shade other, Shade shade) {
        return Rule == Merge::SameColor ? other == shade : other != VoxelData::Empty;
    }

    bool AllMatch(const Shade* cell, int count, Shade shade) const {
        for (int i = 0; i < count; ++i) {
            if (!Matches(cell[i * uStride], shade)) return false;
        }
        return true;
    }

    const VoxelData& data;
    const BitGrid& occupancy;
    const int axis;
    const Int3 size;
    const std::size_t wordsPerRow;
    std::vector<MeshQuad>& quads;
    /// The faces of the current plane that no rectangle has taken yet.
    std::vector<Word> faces;
    std::ptrdiff_t uStride;
    std::ptrdiff_t vStride;
    std::ptrdiff_t layerStride;
};

}  // namespace

// One turn puts x across the layers, and turning that result puts y there, so `acrossX` has to be
// initialised before `acrossY`.
GreedyMesher::GreedyMesher(const VoxelData& grid, Merge mergeRule)
    : data(grid), merge(mergeRule), acrossX(grid.Occupancy().Cycled()), acrossY(acrossX.Cycled()) {}

void GreedyMesher::MeshPlanes(int axis, int first, int end, std::vector<MeshQuad>& quads) const {
    // Without this, a grid with no layers would have FindFaces ask for layer -1.
    if (data.ActiveCount() == 0) return;
    const auto run = [&](auto mesher) {
        for (int plane = first; plane < end; ++plane) mesher.MeshPlane(plane);
    };
    // The rule is picked once and compiled into the mesher, so the loops over cells do not test
    // it. One mesher serves the whole range and reuses its `faces`.
    if (merge == Merge::SameColor) {
        run(PlaneMesher<Merge::SameColor>(data, Across(axis), axis, quads));
    } else {
        run(PlaneMesher<Merge::AnyColor>(data, Across(axis), axis, quads));
    }
}

std::vector<MeshQuad> GreedyMesher::MeshAll() const {
    // Spares a fragment, of which a blast meshes a hundred, every reallocation.
    constexpr std::size_t TypicalSmallMesh = 128;
    std::vector<MeshQuad> quads;
    quads.reserve(TypicalSmallMesh);
    for (int axis = 0; axis < AxisCount; ++axis) MeshPlanes(axis, 0, PlaneCount(axis), quads);
    return quads;
}

MeshPtr MeshGrid(const VoxelData& grid) {
    return FinishMesh(LayOutQuads(GreedyMesher(grid).MeshAll()));
}

// A rectangle may span several colours here; its `color` is that of its first cell.
MeshPtr MeshGridForCollision(const VoxelData& grid) {
    return FinishMesh(LayOutBareQuads(GreedyMesher(grid, Merge::AnyColor).MeshAll()));
}

}  // namespace Rubbleyard::Kelmora
