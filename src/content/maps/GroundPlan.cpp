/*
 * Paints rectangles, discs, checks and roads into the grid of ground tiles. All of them go through
 * ForEachTile, which turns a plot in metres into a range of tiles and clips it to the map, so
 * later calls overwrite earlier ones.
 */
#include "content/maps/GroundPlan.h"

namespace Rubbleyard {

Plot Plot::Turned(int quarterTurns) const {
    // One turn takes (10, 4) to (4, -10). The count must not be negative, since the recursion ends
    // at 0.
    return quarterTurns == 0 ? *this : Plot{{from.y, -from.x}, {to.y, -to.x}}.Turned(quarterTurns - 1);
}

template <class Visit>
void GroundPlan::ForEachTile(const Plot& plot, Visit visit) {
    const auto tileEdge = [](const Vec2& point) {
        return glm::clamp(Int2(glm::round((point + HalfSide) / TileSide)), 0, TilesPerSide);
    };
    // Turning can swap the corners, hence the sorting. The end is exclusive: 0 to 1 m covers tiles
    // 176 to 179, and adjoining plots share none.
    const Int2 first = tileEdge(glm::min(plot.from, plot.to));
    const Int2 end = tileEdge(glm::max(plot.from, plot.to));
    for (int z = first.y; z < end.y; ++z) {
        for (int x = first.x; x < end.x; ++x) {
            visit(tiles[static_cast<std::size_t>(x + z * TilesPerSide)], (Vec2(x, z) + 0.5f) * TileSide - HalfSide);
        }
    }
}

void GroundPlan::Paint(const Plot& plot, const Color& color) {
    ForEachTile(plot, [paint = Color32::From(color)](Tile& tile, const Vec2&) { tile.color = paint; });
}

void GroundPlan::PaintDisc(const Vec2& center, float radius, const Color& color) {
    ForEachTile(Plot::Around(center, Vec2(2 * radius)), [&](Tile& tile, const Vec2& at) {
        if (Distance(at, center) <= radius) tile.color = Color32::From(color);
    });
}

void GroundPlan::PaintChecks(const Plot& plot, float side, const Color& first, const Color& second) {
    ForEachTile(plot, [&](Tile& tile, const Vec2& at) {
        const Int2 square = glm::abs(at - plot.from) / side;
        tile.color = Color32::From((square.x + square.y) % 2 == 0 ? first : second);
    });
}

void GroundPlan::DigRoad(const Plot& plot, const Color& color) {
    ForEachTile(plot, [&](Tile& tile, const Vec2&) { tile = {Color32::From(color), true}; });
}

}  // namespace Rubbleyard
