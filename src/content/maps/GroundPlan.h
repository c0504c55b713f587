#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Rubbleyard {

/// A rectangle on the ground between two opposite corners, each given as (x, z) in metres.
struct Plot {
    Vec2 from;
    Vec2 to;

    static Plot Around(const Vec2& center, const Vec2& size) { return {center - size / 2.0f, center + size / 2.0f}; }
    /// Turned about the map's middle, as by a yaw of that many quarter turns.
    Plot Turned(int quarterTurns) const;
};

/// The square floor of a map, painted tile by tile. Its surface is at height 0, and roads lie a kerb lower.
class GroundPlan {
public:
    static constexpr float HalfSide = 44;
    static constexpr float TileSide = 0.25f;
    static constexpr int TilesPerSide = static_cast<int>(2 * HalfSide / TileSide);
    static constexpr float KerbHeight = 0.1f;

    struct Tile {
        Color32 color;
        bool isRoad = false;

        bool operator==(const Tile&) const = default;
    };

    explicit GroundPlan(const Color& color) : tiles(TilesPerSide * TilesPerSide, Tile{Color32::From(color)}) {}

    /// Changes the colour and leaves the height.
    void Paint(const Plot& plot, const Color& color);
    void PaintDisc(const Vec2& center, float radius, const Color& color);
    /// Squares of side `side` in two colours.
    void PaintChecks(const Plot& plot, float side, const Color& first, const Color& second);
    void DigRoad(const Plot& plot, const Color& color);

    /// Tile (0, 0) is in the corner of lowest x and z.
    const Tile& At(int x, int z) const { return tiles[static_cast<std::size_t>(x + z * TilesPerSide)]; }

private:
    /// Calls `visit(tile, center)` for the tiles of a plot.
    template <class Visit>
    void ForEachTile(const Plot& plot, Visit visit);

    std::vector<Tile> tiles;
};

}  // namespace Rubbleyard
