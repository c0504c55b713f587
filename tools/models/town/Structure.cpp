/*
 * Raises a hollow building on a cell grid and decorates it through calls that can be chained. The
 * constructor lays the floor and walls, and the other methods draw over them, measuring from the
 * stored top corner. What is drawn later replaces what was there, so walls and bands come before
 * the doors that cut through them.
 */
#include "models/town/Structure.h"

namespace Rubbleyard {

using namespace Palette;

Brush Brickwork(const Color& color) {
    return Patches({3, 1, 3}, 0.035f, color, color.Shaded(0.86f));
}

Brush Siding(const Color& color) {
    return Stripes(Along::Y, 2, color, color.Shaded(0.93f));
}

Structure::Structure(const Int3& corner, Brush wallBrush, const Brush& floor)
    : Model(Voxel), top(corner), wall(std::move(wallBrush)) {
    PivotOnGround();
    Box({-top.x, 0, -top.z}, {top.x, 0, top.z}, floor);
    // Reads the member, since wallBrush has been moved from. The ring starts at y 0 and so
    // replaces the floor's outer cells.
    Band(0, top.y, wall);
}

// Outward has no height, so its product with top + out keeps just the distance to the wall: {0, 0,
// top.z + out} for Front. The right-hand direction flips between Front and Back, so Panel may hand
// Box its corners in descending order.
Int3 Structure::OnWall(Side side, const Int2& place, int out) const {
    const Int3 outward = Outward(side);
    const Int3 right = Cross(outward, Axis::Up);
    return outward * (top + out) + right * place.x + Int3(0, place.y, 0);
}

Structure& Structure::Panel(Side side, const Int2& from, const Int2& to, const Brush& brush, int out) {
    Box(OnWall(side, from, out), OnWall(side, to, out), brush);
    return *this;
}

Structure& Structure::Band(int fromY, int toY, const Brush& brush, int out) {
    // The ring is out + 1 cells thick: with top.x 20 and out 1 it covers x 21 and 20, so no gap
    // opens behind it.
    Walls({-top.x - out, fromY, -top.z - out}, {top.x + out, toY, top.z + out}, brush, Along::Y, out + 1);
    return *this;
}

Structure& Structure::Corners(const Brush& brush) {
    for (const int x : {-top.x, top.x}) {
        for (const int z : {-top.z, top.z}) Box({x - 1, 0, z - 1}, {x + 1, top.y, z + 1}, Paint(brush));
    }
    return *this;
}

Structure& Structure::Windows(Side side, std::initializer_list<int> places, int y, const WindowStyle& style) {
    for (const int place : places) Window(side, {place, y}, style);
    return *this;
}

void Structure::Window(Side side, const Int2& sill, const WindowStyle& style) {
    const int half = style.halfWidth;
    const int last = style.height - 1;
    const auto draw = [&](const Int2& from, const Int2& to, const Color& color, int out = 0) {
        Panel(side, sill + from, sill + to, color, out);
    };
    // In the default style half is 2 and last is 5. The frame covers x -3 to 3 and y -1 to 6, and
    // the glass drawn over it leaves a border of one cell. From y 3 up the glass is drawn again in
    // a lighter shade.
    draw({-half - 1, -1}, {half + 1, last + 1}, style.frame);
    if (style.isArched) draw({-half, last + 2}, {half, last + 2}, style.frame);
    draw({-half, 0}, {half, last}, Glass.Shaded(0.85f));
    draw({-half, style.height / 2}, {half, last}, Glass);
    if (style.isArched) draw({1 - half, last + 1}, {half - 1, last + 1}, Glass);
    if (style.hasBars) {
        draw({0, 0}, {0, last}, style.frame);
        draw({-half, style.height / 2}, {half, style.height / 2}, style.frame);
    }
    draw({-half - 1, -1}, {half + 1, -1}, style.frame, 1);
    if (style.shutters) {
        for (const int way : {-1, 1}) draw({way * (half + 2), 0}, {way * (half + 3), last}, *style.shutters, 1);
    }
    if (style.flowers) {
        draw({-half, 0}, {half, 0}, Green, 1);
        for (const int x : {-half, 0, half}) draw({x, 0}, {x, 0}, *style.flowers, 1);
    }
}

Structure& Structure::Door(Side side, int place, const Color& frame, int halfWidth, int height) {
    // Cuts the wall and the layer in front of it, so a band one cell proud is opened as well. The
    // gap starts at y 1, which leaves a sill at floor level.
    for (const int out : {0, 1}) {
        Panel(side, {place - halfWidth - 1, 0}, {place + halfWidth + 1, height + 1}, frame, out);
        Panel(side, {place - halfWidth, 1}, {place + halfWidth, height}, Air, out);
    }
    return *this;
}

Structure& Structure::Sign(Side side, const Int2& place, int halfWidth, std::string_view text, const Color& board,
                           const Color& ink) {
    Panel(side, place - Int2(halfWidth, 0), place + Int2(halfWidth, 6), board, 1);
    Text(text, OnWall(side, place + Int2(0, 1), 1), side, ink);
    return *this;
}

Structure& Structure::Awning(Side side, int from, int to, int y, const Color& color) {
    const Brush cloth = Stripes(Outward(side).x == 0 ? Along::X : Along::Z, 3, color, White);
    for (int step = 0; step < 3; ++step) {
        // The steps reach 1 to 2, 2 to 4 and 4 to 6 cells out, sharing a column with the next so
        // that the slope has no gaps. Without std::max the first would start inside the wall.
        Box(OnWall(side, {from, y - step}, std::max(1, step * 2)), OnWall(side, {to, y - step}, step * 2 + 2), cloth);
    }
    return Panel(side, {from, y - 3}, {to, y - 3}, cloth, 6);
}

Structure& Structure::Storey(int floorBelow, int y, const Color& color) {
    constexpr int StairWidth = 6;
    const int head = top.x - StairWidth;
    // Three cells along for two up, unless that would run too near the left wall. With top.x 20,
    // floorBelow 0 and y 14, head is 14 and foot is max(14 - 21, -14) = -7.
    const int foot = std::max(head - (y - floorBelow) * 3 / 2, StairWidth - top.x);
    Box({1 - top.x, y, 1 - top.z}, {top.x - 1, y, top.z - 1}, color);
    Carve({foot - 1, y, 1 - top.z}, {head, y, StairWidth - top.z});

    // Only the treads are built, which leaves headroom for the flight below.
    Model flight;
    flight.Wedge({foot, floorBelow + 1, 1 - top.z}, {head, y, StairWidth - top.z}, Side::Right, Wood);
    // Cut from the separate flight, because this wedge starts below floorBelow and would bite into
    // the lower floor if applied to the building itself.
    flight.Wedge({foot, floorBelow - 1, 1 - top.z}, {head, y - 2, StairWidth - top.z}, Side::Right, Air);
    Stamp(flight);

    // The bed covers z 5 to 11, so top.z has to be at least 12 to keep it out of the front wall.
    const Int3 bed{1 - top.x, y + 1, 5};
    Box(bed, bed + Int3(9, 1, 6), Blue).Box(bed + Int3(0, 2, 1), bed + Int3(1, 2, 5), White);
    Box({top.x - 3, y + 1, -2}, {top.x - 1, y + 9, 2}, DarkWood);
    Box({-4, y, 0}, {6, y, 9}, Cream).Box({-3, y, 1}, {5, y, 8}, DarkRed);
    return *this;
}

Structure& Structure::FlatRoof(const Color& roof, const Color& parapet) {
    Box({1 - top.x, top.y - 1, 1 - top.z}, {top.x - 1, top.y - 1, top.z - 1}, roof);
    return Band(top.y, top.y + 1, parapet, 1);
}

Structure& Structure::GableRoof(Along ridge, int rise, const Color& tiles, const Color& trim) {
    constexpr int Overhang = 2;
    constexpr Int3 Thickness{0, 2, 0};
    const Int3 eaves = top + Int3(Overhang, 0, Overhang);
    Model solid;
    solid.Gable({-eaves.x, top.y, -eaves.z}, eaves + Int3(0, rise, 0), ridge, tiles);

    const Brush rows = Stripes(Along::Y, 1, tiles, tiles.Shaded(0.9f));
    solid.Cells().ForEachFilled([&](const Int3& cell, const Color32&) {
        const Int3 reach = glm::abs(cell);
        // A cell with nothing two above it belongs to the roof's skin, and the skin's two ends
        // along the ridge get the trim. Of the rest, cells right above the wall line close the
        // gable with the wall's brush, and the others are skipped, which leaves the loft hollow.
        if (!solid.Cells().IsFilled(cell + Thickness)) {
            Dot(cell, reach[IndexOf(ridge)] == eaves[IndexOf(ridge)] ? Brush(trim) : rows);
        } else if (std::max(reach.x - top.x, reach.z - top.z) == 0) {
            Dot(cell, Behind(wall));
        }
    });
    return *this;
}

}  // namespace Rubbleyard
