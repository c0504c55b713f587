#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Vector.h"

namespace Rubbleyard::Kelmora {

/// One bit for each cell of a grid, in rows of whole words along x, so that 64 cells are examined at a time.
class BitGrid {
public:
    using Word = std::uint64_t;
    static constexpr int WordBits = 64;

    static constexpr Word Bit(int x) { return Word{1} << (static_cast<unsigned>(x) % WordBits); }
    static constexpr std::size_t WordOf(int x) { return static_cast<unsigned>(x) / WordBits; }

    /// All clear.
    explicit BitGrid(const Int3& gridSize = {});

    const Int3& Size() const { return size; }
    std::size_t WordsPerRow() const { return wordsPerRow; }

    bool Test(const Int3& cell) const { return (words[WordAt(cell)] & Bit(cell.x)) != 0; }
    void Set(const Int3& cell) { words[WordAt(cell)] |= Bit(cell.x); }
    void Clear(const Int3& cell) { words[WordAt(cell)] &= ~Bit(cell.x); }

    /// The lowest x that is set in a row, or -1.
    int FirstInRow(int y, int z) const;
    /// The rows of one z, one after another.
    std::span<const Word> Layer(int z) const { return {words.data() + WordAt({0, 0, z}), wordsPerRow * size.y}; }
    /// The same cells with their axes moved round by one: (x, y, z) is found at (y, z, x).
    BitGrid Cycled() const;

private:
    std::size_t WordAt(const Int3& cell) const { return (cell.y + cell.z * size.y) * wordsPerRow + WordOf(cell.x); }
    void CycleBlock(const Int3& corner, BitGrid& cycled) const;

    Int3 size;
    std::size_t wordsPerRow;
    std::vector<Word> words;
};

}  // namespace Rubbleyard::Kelmora
