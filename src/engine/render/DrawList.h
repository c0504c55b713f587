#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/render/Material.h"

namespace Rubbleyard {

class MeshRenderer;
class WorldText;

/// The pictures that effect quads show.
enum class Stamp { Solid, Glow, Puff, Ring, Star, Beam };
inline constexpr int StampCount = 6;

/// A point on the centre line of a ribbon.
struct RibbonPoint {
    Vec3 position;
    float width = 0;
    Color color;
};

struct PointLight {
    Vec3 position;
    float range = 0;
    Vec3 color;
};

struct RibbonStyle {
    Blend blend = Blend::Transparent;
    bool soft = false;
    bool flat = false;
};

/// What the renderers of one camera want drawn, before culling and sorting. It knows no graphics interface.
class DrawList {
public:
    struct QuadCorner {
        Vec3 position;
        /// Premultiplied, with no alpha when additive, so that one blend function serves both kinds.
        Vec4 color;
    };
    struct Quad {
        /// Bottom left, bottom right, top right, top left.
        std::array<QuadCorner, 4> corners;
        Stamp stamp = Stamp::Solid;
    };
    struct Cube {
        Vec3 position;
        float size = 0;
        Quat rotation;
        Color color;
    };

    /// Where the camera is and how it is turned.
    Vec3 eye;
    Quat eyeRotation;
    /// The height of the view one metre ahead of the camera.
    float viewHeight = 1;

    std::vector<const MeshRenderer*> meshes;
    std::vector<Quad> quads;
    std::vector<Cube> cubes;
    std::vector<const WorldText*> texts;
    std::vector<PointLight> lights;

    /// A quad that reaches `right` and `up` from its centre each way.
    void AddQuad(const Vec3& centre, const Vec3& right, const Vec3& up, Stamp stamp, const Color& color, Blend blend);
    /// A square that faces the camera, turned by `angle` degrees.
    void AddBillboard(const Vec3& centre, float size, float angle, Stamp stamp, const Color& color, Blend blend);
    void AddRibbon(std::span<const RibbonPoint> points, const RibbonStyle& style);
};

}  // namespace Rubbleyard
