/*
 * Builds brushes from other brushes. Each rule supplies a test on the cell and its old colour, and
 * Choice hands both on to one of two brushes, so rules can be nested.
 */
#include "kit/Brush.h"

#include "engine/math/RandomGenerator.h"

namespace Rubbleyard {
namespace {

/// The number of the block that holds `cell`, counting evenly through zero.
Int3 BlockOf(const Int3& cell, const Int3& size) {
    // Integer division would round towards zero: with a size of 4, cells -3 to 3 would all fall in
    // block 0. Here cell -1 gives floor(-0.25) = -1.
    return glm::floor(Vec3(cell) / Vec3(size));
}

template <class Test>
Brush Choice(Test takesFirst, Brush first, Brush second) {
    return Brush(
        [=](const Int3& cell, const Color& old) { return (takesFirst(cell, old) ? first : second)(cell, old); });
}

Brush Unchanged() {
    return Brush([](const Int3&, const Color& old) { return old; });
}

}  // namespace

Brush Paint(Brush brush) {
    return Choice([](const Int3&, const Color& old) { return old != Air; }, std::move(brush), Air);
}

Brush Behind(Brush brush) {
    return Replacing(Air, std::move(brush));
}

Brush Replacing(const Color& color, Brush brush) {
    // Compared as Color32, the form in which the grid stores colours, since a float colour may not
    // survive that round trip exactly.
    const auto matches = [color](const Int3&, const Color& old) { return Color32::From(old) == Color32::From(color); };
    return Choice(matches, std::move(brush), Unchanged());
}

Brush Stripes(Along axis, int width, Brush first, Brush second) {
    const auto even = [=](const Int3& cell, const Color&) {
        return BlockOf(cell, Int3(width))[IndexOf(axis)] % 2 == 0;
    };
    return Choice(even, std::move(first), std::move(second));
}

Brush Checks(int size, Brush first, Brush second) {
    const auto even = [size](const Int3& cell, const Color&) {
        const Int3 block = BlockOf(cell, Int3(size));
        return (block.x + block.y + block.z) % 2 == 0;
    };
    return Choice(even, std::move(first), std::move(second));
}

Brush Patches(const Int3& block, float share, Brush base, Brush patch) {
    // The noise is taken from the block's number, so all cells of a block get the same brush.
    const auto picked = [=](const Int3& cell, const Color&) { return CellNoise(BlockOf(cell, block)) < share; };
    return Choice(picked, std::move(patch), std::move(base));
}

float CellNoise(const Int3& cell) {
    constexpr int BitsPerAxis = 20;
    std::uint64_t seed = 0;
    // Adding lets negative coordinates borrow from the axis before: (0, 1, -1) gives 2^20 - 1. An
    // OR would overwrite the higher bits with ones.
    for (int axis = 0; axis < 3; ++axis) seed = (seed << BitsPerAxis) + static_cast<std::uint64_t>(cell[axis]);
    return RandomGenerator(seed).Real();
}

}  // namespace Rubbleyard
