#pragma once

#include <array>
#include <deque>
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Quat.h"
#include "kit/Model.h"
#include "kit/Picture.h"

namespace Rubbleyard {

/// From where a picture is taken, in degrees. A yaw of 0 looks at the front (+z) and 90 at the right side (+x).
struct Viewpoint {
    float yaw = 35;
    /// How far above the horizon the eye is.
    float pitch = 24;
    /// Tilts the picture anticlockwise, which lets a long thing fill a square.
    float roll = 0;
};

/// The usual view of a weapon: its right side, the muzzle raised.
inline constexpr Viewpoint WeaponView{.yaw = 62, .pitch = 16, .roll = 36};

/// The part of a diorama that a picture shows.
struct Framing {
    Vec3 center;
    /// Metres from the picture's left edge to its right.
    float width = 1;
};

/// Models set up in sunlight, to be drawn without a GPU and without perspective.
class Diorama {
public:
    /// One side of a cell, or any other parallelogram. It faces along `u` x `v`.
    struct Face {
        Vec3 corner;
        Vec3 u;
        Vec3 v;
        Color color;
        /// How much of the sky each corner sees, in the order (0, 0), (1, 0), (0, 1), (1, 1).
        std::array<float, 4> openness{1, 1, 1, 1};
        bool isCell = false;
    };

    /// Sets a model down with its pivot at `position`.
    void Add(const Model& model, const Vec3& position = {}, const Quat& rotation = {});
    /// A plain box, turned about the origin and then moved to `position`.
    void Add(const Bounds& box, const Color& color, const Vec3& position = {}, const Quat& rotation = {});

    /// Without a framing, everything fits in with a small margin. The background is clear.
    Picture Draw(const Int2& size, const Viewpoint& view, const std::optional<Framing>& framing = {}) const;

private:
    /// A map has hundreds of thousands, which a vector would copy again and again.
    std::deque<Face> faces;
};

}  // namespace Rubbleyard
