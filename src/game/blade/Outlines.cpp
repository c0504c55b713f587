#include "game/blade/Outlines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace Rubbleyard::Tavrensk {
namespace {

/// The ends of all segments, sorted into cells so that those at a place are found without a scan.
class Ends {
public:
    explicit Ends(std::span<const Vec3> segments) : points(segments), placed(segments.size()) {
        for (std::size_t end = 0; end < points.size(); ++end) byCell.emplace_back(CellOf(points[end]), end);
        std::ranges::sort(byCell);
    }

    bool IsPlaced(std::size_t end) const { return placed[end]; }

    /// Appends an end's point, which uses up every end that is exactly there.
    void Place(std::size_t end, Outline& outline) {
        outline.push_back(points[end]);
        placed[end] = true;
        ForEachNear(points[end], [&](std::size_t other) {
            if (points[other] == points[end]) placed[other] = true;
        });
    }

    /// The far end of the first segment, from the end `first` on and going round, that leads from `point` to a new one.
    std::optional<std::size_t> LeadingOn(const Vec3& point, std::size_t first) const {
        const auto rank = [&](std::size_t end) { return (end + points.size() - first) % points.size(); };
        std::optional<std::size_t> best;
        ForEachNear(point, [&](std::size_t end) {
            if (!placed[FarEnd(end)] && (!best || rank(end) < rank(*best))) best = end;
        });
        return best ? FarEnd(*best) : best;
    }

private:
    using Cell = std::array<std::int64_t, 3>;
    using Entry = std::pair<Cell, std::size_t>;

    static constexpr double CellSide = 2e-4;
    /// A little more than the root of `SamePlace`.
    static constexpr double Slack = 1.1e-5;

    static std::size_t FarEnd(std::size_t end) { return end ^ 1; }

    static Cell CellOf(const Vec3& point, double shift = 0) {
        const auto along = [shift](float value) { return std::llround((value + shift) / CellSide); };
        return {along(point.x), along(point.y), along(point.z)};
    }

    template <class Visit>
    void ForEachNear(const Vec3& point, Visit visit) const {
        const Cell low = CellOf(point, -Slack);
        const Cell high = CellOf(point, Slack);
        for (std::int64_t x = low[0]; x <= high[0]; ++x) {
            for (std::int64_t y = low[1]; y <= high[1]; ++y) {
                auto entry = std::ranges::lower_bound(byCell, Cell{x, y, low[2]}, {}, &Entry::first);
                for (; entry != byCell.end() && entry->first <= Cell{x, y, high[2]}; ++entry) {
                    if (DistanceSquared(points[entry->second], point) < SamePlace) visit(entry->second);
                }
            }
        }
    }

    std::span<const Vec3> points;
    std::vector<bool> placed;
    std::vector<Entry> byCell;
};

}  // namespace

std::vector<Outline> ChainOutlines(std::span<const Vec3> segments) {
    Ends ends(segments);
    std::vector<Outline> outlines;
    for (std::size_t start = 0; start < segments.size(); start += 2) {
        if (ends.IsPlaced(start)) continue;
        Outline& outline = outlines.emplace_back();
        ends.Place(start, outline);
        ends.Place(start + 1, outline);
        std::size_t nextSegmentsEnd = 0;
        while (const std::optional<std::size_t> end = ends.LeadingOn(outline.back(), nextSegmentsEnd)) {
            ends.Place(*end, outline);
            nextSegmentsEnd = (*end | 1) + 1;
        }
    }
    return outlines;
}

}  // namespace Rubbleyard::Tavrensk
