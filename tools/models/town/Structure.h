#pragma once

#include "kit/AssetList.h"

namespace Rubbleyard {

struct WindowStyle {
    /// Cells of glass to each side of the middle one.
    int halfWidth = 2;
    int height = 6;
    Color frame = Palette::White;
    /// Bars across the glass.
    bool hasBars = true;
    bool isArched = false;
    std::optional<Color> shutters;
    std::optional<Color> flowers;
};

/// A hollow building on a floor, centred on the origin with its front towards +z. A place on a wall is a
/// pair: cells to the right of the wall's middle as seen from outside, and the height.
class Structure : public Model {
public:
    static constexpr float Voxel = 0.2f;
    /// Tall enough for a person, with room to spare.
    static constexpr int DoorHeight = 12;

    /// `corner` is the top of the walls at the front right.
    Structure(const Int3& corner, Brush wallBrush, const Brush& floor);

    /// A rectangle on a wall, `out` cells in front of it.
    Structure& Panel(Side side, const Int2& from, const Int2& to, const Brush& brush, int out = 0);
    /// A stripe all round the building, `out` cells proud of the walls.
    Structure& Band(int fromY, int toY, const Brush& brush, int out = 0);
    /// Posts at the four corners.
    Structure& Corners(const Brush& brush);
    /// A window at each of `places` along a wall, with its sill below `y`.
    Structure& Windows(Side side, std::initializer_list<int> places, int y, const WindowStyle& style);
    /// An open, framed doorway.
    Structure& Door(Side side, int place, const Color& frame, int halfWidth = 3, int height = DoorHeight);
    /// Lettering on a board, whose lower edge is at `place`.
    Structure& Sign(Side side, const Int2& place, int halfWidth, std::string_view text, const Color& board,
                    const Color& ink);
    /// A striped canopy that slopes down from height `y`.
    Structure& Awning(Side side, int from, int to, int y, const Color& color);
    /// An upper floor furnished as a bedroom, and stairs up to it along the back wall.
    Structure& Storey(int floorBelow, int y, const Color& color);
    Structure& FlatRoof(const Color& roof, const Color& parapet);
    Structure& GableRoof(Along ridge, int rise, const Color& tiles, const Color& trim);

private:
    Int3 OnWall(Side side, const Int2& place, int out) const;
    void Window(Side side, const Int2& sill, const WindowStyle& style);

    Int3 top;
    Brush wall;
};

/// Masonry in which a few bricks are darker than the rest.
Brush Brickwork(const Color& color);
/// Horizontal boards.
Brush Siding(const Color& color);

inline constexpr std::array<Side, 4> AllSides{Side::Front, Side::Right, Side::Back, Side::Left};
inline constexpr ModelDesc BuildingDesc{.fragments = FragmentSize{2.5f, 4}};

}  // namespace Rubbleyard
