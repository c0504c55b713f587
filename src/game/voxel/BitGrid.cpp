/*
 * Finds set cells a word at a time and turns a grid so that another axis runs along the words.
 * Cycled cuts each z layer into squares of up to 64 by 64 bits; CycleBlock loads one, has
 * Transpose mirror it and writes its columns out as rows of the new grid. Bits past the end of a
 * row have to stay clear for this.
 */
#include "game/voxel/BitGrid.h"

#include <array>
#include <bit>

namespace Rubbleyard::Kelmora {
namespace {

using Word = BitGrid::Word;
using Block = std::array<Word, BitGrid::WordBits>;

/// Mirrors the first `side` bits of the first `side` words in their diagonal. `side` is a power of two.
void Transpose(Block& block, unsigned side) {
    // Each pass swaps the two off-diagonal quarters of every square that is twice `half` wide.
    for (unsigned half = side / 2; half > 0; half /= 2) {
        // Ones in the lower half of each square: 16 gives 0x0000FFFF0000FFFF.
        const Word lowHalves = ~Word{0} / ((Word{1} << half) + 1);
        // Visits just the rows without the bit `half`: for a side of 8 and a half of 2 these are
        // 0, 1, 4 and 5.
        for (unsigned row = 0; row < side; row = (row + half + 1) & ~half) {
            const Word differing = ((block[row] >> half) ^ block[row + half]) & lowHalves;
            block[row] ^= differing << half;
            block[row + half] ^= differing;
        }
    }
}

}  // namespace

BitGrid::BitGrid(const Int3& gridSize)
    : size(gridSize), wordsPerRow(WordOf(size.x + WordBits - 1)), words(wordsPerRow * size.y * size.z) {}

int BitGrid::FirstInRow(int y, int z) const {
    for (int x = 0; x < size.x; x += WordBits) {
        if (const Word word = words[WordAt({x, y, z})]) return x + std::countr_zero(word);
    }
    return -1;
}

BitGrid BitGrid::Cycled() const {
    BitGrid cycled({size.y, size.z, size.x});
    for (int z = 0; z < size.z; ++z) {
        for (int y = 0; y < size.y; y += WordBits) {
            for (int x = 0; x < size.x; x += WordBits) CycleBlock({x, y, z}, cycled);
        }
    }
    return cycled;
}

void BitGrid::CycleBlock(const Int3& corner, BitGrid& cycled) const {
    const int columns = std::min(WordBits, size.x - corner.x);
    const int rows = std::min(WordBits, size.y - corner.y);
    // A small block takes fewer passes: 10 columns and 20 rows give a side of 32 and five passes,
    // not six.
    const unsigned side = std::bit_ceil(static_cast<unsigned>(std::max(columns, rows)));

    Block block;
    Word any = 0;
    const Word* source = &words[WordAt(corner)];
    for (int row = 0; row < rows; ++row) any |= block[row] = source[row * wordsPerRow];
    if (any == 0) return;
    // `block` starts uninitialised, and Transpose reads all `side` rows.
    std::fill(block.begin() + rows, block.begin() + side, 0);

    Transpose(block, side);
    Word* target = &cycled.words[cycled.WordAt({corner.y, corner.z, corner.x})];
    const std::size_t layerWords = cycled.wordsPerRow * size.z;
    // Column x belongs in layer x, hence the stride of a whole layer. No other block writes to
    // these words, so plain assignment will do.
    for (int column = 0; column < columns; ++column) target[column * layerWords] = block[column];
}

}  // namespace Rubbleyard::Kelmora
