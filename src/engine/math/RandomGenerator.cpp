/*
 * Each draw goes through `Bits`, which advances the one word of state, so a sequence repeats only
 * if the seed and the order of calls are the same.
 */
#include "engine/math/RandomGenerator.h"

#include <stdexcept>

namespace Rubbleyard {

// A Weyl sequence through a multiply-and-shift mixer: any seed is a good one, zero included.
std::uint64_t RandomGenerator::Bits() {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = state;
    for (int round = 0; round < 2; ++round) mixed = (mixed ^ (mixed >> 32)) * 0xd6e8feb86659fd93;
    return mixed ^ (mixed >> 32);
}

int RandomGenerator::Int(int min, int max) {
    // Returns without drawing, so the state does not advance.
    if (max <= min) return min;
    // Counted in 64 bits, because the full range of int has 2^32 values.
    const auto count = static_cast<std::size_t>(std::int64_t{max} - min + 1);
    return static_cast<int>(min + static_cast<std::int64_t>(Index(count)));
}

float RandomGenerator::Real(float min, float max) {
    // A float holds 24 bits exactly, and dividing by the largest such number lets both ends occur.
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return Lerp(min, max, static_cast<float>(Bits() & Steps) / Steps);
}

std::size_t RandomGenerator::Index(std::size_t count) {
    if (count == 0) throw std::out_of_range("picked from an empty list");
    return Bits() % count;
}

Vec3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws from left to right; as function arguments they
        // could be drawn in any order.
        const Vec3 point{Real(-1, 1), Real(-1, 1), Real(-1, 1)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float height = Real(-1, 1);
    const float angle = Real(0, 2 * Pi);
    // Slices of equal height have equal area on a sphere, so an even height spreads the points
    // evenly.
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace Rubbleyard
