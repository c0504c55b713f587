#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// A place for a finger, made from whatever names it best. Making one throws, with the reason, unless a player could
/// touch that thing right now.
class Spot {
public:
    /// Pixels from the bottom left.
    Spot(const Vec2& screenPosition) : position(screenPosition) {}
    /// Where the main camera shows a point of the world.
    Spot(const Vec3& worldPosition);
    /// A control, or the position of an object in the world.
    Spot(const SceneObject& object);
    /// A control by its name (see Controls.h).
    Spot(const std::string& control);
    Spot(const char* control) : Spot(std::string(control)) {}

    /// Shares of the screen's width and height: 0.5 and 0.5 is its centre.
    static Spot OnScreen(float x, float y);
    /// Moved by canvas units, of which the screen is 720 high.
    Spot Shifted(float right, float up) const;

    Vec2 position;
};

}  // namespace Rubbleyard
