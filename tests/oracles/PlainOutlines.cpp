/*
 * Joins loose segments, given as pairs of points, into outlines by growing each at its end until a
 * whole pass adds nothing.
 */
#include "oracles/PlainOutlines.h"

#include <algorithm>

namespace Rubbleyard::Plain {

std::vector<Tavrensk::Outline> ChainOutlines(std::span<const Vec3> segments) {
    std::vector<Tavrensk::Outline> outlines;
    std::vector<Vec3> tracker;
    const auto isTracked = [&](const Vec3& point) { return std::ranges::find(tracker, point) != tracker.end(); };
    const auto follow = [&](const Vec3& from, const Vec3& to) {
        // Ends are matched by nearness but used points by equality. Refusing a used point is what
        // stops a loop: A-B, B-C, C-A gives A, B, C with no second A.
        if (DistanceSquared(from, outlines.back().back()) >= Tavrensk::SamePlace || isTracked(to)) return false;
        outlines.back().push_back(to);
        tracker.push_back(to);
        return true;
    };

    for (std::size_t start = 0; start < segments.size(); start += 2) {
        if (isTracked(segments[start])) continue;
        outlines.push_back({segments[start], segments[start + 1]});
        tracker.insert(tracker.end(), {segments[start], segments[start + 1]});
        for (bool grew = true; grew;) {
            grew = false;
            for (std::size_t i = 0; i < segments.size(); i += 2) {
                grew |= follow(segments[i], segments[i + 1]) || follow(segments[i + 1], segments[i]);
            }
        }
    }
    return outlines;
}

}  // namespace Rubbleyard::Plain
