/*
 * Parts shared by several guns are built around the common grip origin, ready to be stamped onto a
 * gun.
 */
#include "models/GunParts.h"

namespace Rubbleyard {

using namespace Palette;

Model Grip(const Color& side, const Color& frame) {
    Model grip;
    for (int y = -5; y <= 2; ++y) {
        // Slants the grip by one cell for every three of height, from -2 at the bottom to 0 at the
        // top. Adding 6 keeps the division positive, so the steps stay even.
        const int rake = (y + 6) / 3 - 2;
        grip.Box({-1, y, rake - 2}, {1, y, rake + 2}, frame).Box({-1, y, rake - 1}, {1, y, rake + 1}, side);
    }
    grip.Box({-1, -6, -4}, {1, -6, 1}, frame);
    return grip.Box({0, -1, 2}, {0, -1, 7}, frame).Box({0, 0, 7}, {0, 2, 7}, frame).Box({0, 1, 4}, {0, 2, 4}, Chrome);
}

Model Stock(int front, int back, int top, const Brush& body) {
    Model stock;
    for (int z = back; z <= front; ++z) {
        // The depth grows from 3 below `top` at the front to 9 at the back, so `front` must be
        // greater than `back`.
        const int bottom = top - 3 - 6 * (front - z) / (front - back);
        stock.Box({-1, bottom, z}, {1, top, z}, z <= back + 1 ? Brush(Rubber) : body);
    }
    return stock;
}

Model FrameSight(int base, int z, const Color& color) {
    Model sight;
    sight.Box({-1, base, z - 1}, {1, SightLine - 3, z + 2}, Black);
    sight.Walls({-3, SightLine - 3, z}, {3, SightLine + 3, z + 1}, color, Along::Z);
    // Removes the four corners to round the frame.
    for (const int y : {SightLine - 3, SightLine + 3})
        sight.Carve({3, y, z}, {3, y, z + 1}).Carve({-3, y, z}, {-3, y, z + 1});
    return sight;
}

}  // namespace Rubbleyard
