#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/math/Vector.h"

namespace Rubbleyard {

/// Seeded random numbers that are the same with every standard library, which its distributions are not.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();
    /// A whole number from `min` to `max`, both included.
    int Int(int min, int max);
    /// A real number from `min` to `max`, both included.
    float Real(float min = 0, float max = 1);
    /// An index into `count` elements, of which there must be at least one.
    std::size_t Index(std::size_t count);
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One element of a list that is not empty.
    template <class List>
    const auto& Pick(const List& list) {
        return list[Index(std::size(list))];
    }

private:
    std::uint64_t state;
};

}  // namespace Rubbleyard
