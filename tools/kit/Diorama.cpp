/*
 * Draws faces into depth maps by parallel projection. Add turns cells and boxes into
 * parallelograms in metres; Draw then lays the same faces into one map seen from the eye and one
 * seen from the sun. Each eye sample finds its nearest face, asks the sun map whether that point
 * is lit, and adds its shade to a pixel. The maps point at the faces instead of copying them, so
 * the faces must stay unchanged while a map is in use.
 */
#include "kit/Diorama.h"

#include <limits>

namespace Rubbleyard {
namespace {

using Face = Diorama::Face;

constexpr int SamplesPerSide = 2;
constexpr int LargestSunMap = 1024;
constexpr float Margin = 1.08f;
constexpr float SunYawFromEye = -18;
constexpr float SunPitch = 52;
constexpr Color SkyLight{0.62f, 0.65f, 0.73f};
constexpr Color SunLight{0.56f, 0.52f, 0.42f};
constexpr float DarkeningPerNeighbour = 0.14f;
constexpr float CellShadeSpread = 0.06f;
constexpr float CellEdgeWidth = 0.09f;
constexpr float CellEdgeShade = 0.95f;

/// The outward direction of one side of a cube, and the two axes that span it.
struct CubeSide {
    Int3 normal;
    Int3 u;
    Int3 v;
};

// In each row `u` x `v` equals `normal`. Shade derives the normal from that product and
// DepthMap::Draw drops faces by their winding, so swapping `u` and `v` would hide a side.
constexpr std::array<CubeSide, 6> CubeSides{{
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
}};

Face SideOfBox(const CubeSide& side, const Vec3& center, const Vec3& size, const Vec3& position, const Quat& rotation) {
    // The corner from which `u` and `v` lead across the side: for +x on a unit cube it is the
    // centre plus (0.5, -0.5, -0.5).
    const Vec3 corner = center + Vec3(side.normal - side.u - side.v) * size / 2.0f;
    return {position + rotation * corner, rotation * (Vec3(side.u) * size), rotation * (Vec3(side.v) * size)};
}

// `outside` is the empty cell in front of the face. For each corner, the two cells beside it and
// the diagonal one count as neighbours; with all three filled the corner drops to 1 - 3 * 0.14 =
// 0.58.
std::array<float, 4> Openness(const CellGrid& cells, const Int3& outside, const CubeSide& side) {
    std::array<float, 4> openness{};
    for (std::size_t corner = 0; corner < openness.size(); ++corner) {
        const Int3 u = corner % 2 == 0 ? -side.u : side.u;
        const Int3 v = corner / 2 == 0 ? -side.v : side.v;
        const int neighbours =
            cells.IsFilled(outside + u) + cells.IsFilled(outside + v) + cells.IsFilled(outside + u + v);
        openness[corner] = 1 - DarkeningPerNeighbour * static_cast<float>(neighbours);
    }
    return openness;
}

/// The first and last of the columns up to `lastColumn` at which `start + step * column` lies in the unit square.
Int2 ColumnsOnFace(const Vec2& start, const Vec2& step, int lastColumn) {
    // A hair of overlap keeps rounding from opening cracks between faces.
    constexpr float Reach = 0.5005f;
    // The last column lies before the first, so the caller's loop does not run.
    constexpr Int2 None{0, -1};
    float first = 0;
    auto last = static_cast<float>(lastColumn);
    for (int axis = 0; axis < 2; ++axis) {
        const float toMiddle = 0.5f - start[axis];
        // This coordinate stays the same along the row, so the row is either wholly inside on this
        // axis or wholly outside, and there is nothing to divide by.
        if (step[axis] == 0) {
            if (std::abs(toMiddle) > Reach) return None;
            continue;
        }
        // Taking the sign of the step keeps the first bound below the last when the coordinate
        // falls along the row. With a start of 0.1 and a step of 0.25 the bounds are -0.4 and 3.6,
        // which leaves columns 0 to 3.
        const float reach = std::copysign(Reach, step[axis]);
        first = std::max(first, (toMiddle - reach) / step[axis]);
        last = std::min(last, (toMiddle + reach) / step[axis]);
    }
    return first <= last ? Int2(std::ceil(first), last) : None;
}

/// The nearest face at each sample, looking one way.
class DepthMap {
public:
    DepthMap(const std::deque<Face>& faces, const Int2& sampleCount, const Quat& look,
             const std::optional<Framing>& framing)
        : size(sampleCount),
          toView(glm::mat3_cast(look.Inverse())),
          depths(static_cast<std::size_t>(size.x * size.y), std::numeric_limits<float>::max()),
          nearest(depths.size()) {
        // Centre and scale must be set before the first face is drawn, because every projection
        // uses them. A framing fixes only the width; the height shown follows from the shape of
        // the map.
        if (framing) {
            center = toView * framing->center;
            scale = static_cast<float>(size.x) / framing->width;
        } else {
            FitAround(faces);
        }
        for (const Face& face : faces) Draw(face);
    }

    /// Null where there is none.
    const Face* FaceAt(const Int2& at) const { return nearest[IndexOf(at)]; }
    /// Where on a face the middle of a sample lies.
    Vec2 UvAt(const Face& face, const Int2& at) const { return Lay(face).UvAt(at); }

    /// Whether nothing lies in front of a point on a surface.
    bool Sees(const Vec3& point, const Vec3& normal) const {
        // Lifting the point off its surface by one and a half samples keeps a face from shadowing
        // itself, as the stored depth belongs to the middle of a sample and not to the exact
        // point.
        constexpr float LiftInSamples = 1.5f;
        const Vec3 at = Project(point + normal * (LiftInSamples / scale));
        // Points beyond the map use the nearest sample at its edge. Samples without a face hold
        // the largest float, so they never block the sun.
        return depths[IndexOf(glm::clamp(Int2(at), Int2(0), size - 1))] >= at.z;
    }

private:
    /// A face in samples, with its depth as z.
    struct FlatFace {
        Vec3 corner;
        Vec3 u;
        Vec3 v;

        // Signed: the downward y of the map makes it positive for faces that point at the viewer,
        // and zero for those seen edge-on.
        float Area() const { return u.x * v.y - u.y * v.x; }
        Vec2 UvPerColumn() const { return Vec2(v.y, -u.y) / Area(); }
        Vec2 UvAt(const Int2& at) const {
            const Vec2 offset = Vec2(at) + 0.5f - Vec2(corner);
            // Solves offset = uv.x * u + uv.y * v for uv by Cramer's rule. UvPerColumn is the
            // change in this result when x grows by one.
            return Vec2(offset.x * v.y - offset.y * v.x, offset.y * u.x - offset.x * u.y) / Area();
        }
    };

    std::size_t IndexOf(const Int2& at) const { return static_cast<std::size_t>(at.x + at.y * size.x); }
    FlatFace Lay(const Face& face) const {
        return {Project(face.corner), ProjectDirection(face.u), ProjectDirection(face.v)};
    }

    void FitAround(const std::deque<Face>& faces) {
        // Without a framing there must be at least one face; `at` throws on an empty diorama.
        const Vec3 first = toView * faces.at(0).corner;
        Bounds seen{first, first};
        for (const Face& face : faces) {
            for (const Vec3& offset : {Vec3(), face.u, face.v, face.u + face.v}) {
                seen.Include(toView * (face.corner + offset));
            }
        }
        const Vec2 fit = Vec2(size) / Vec2(seen.Size());
        center = seen.Center();
        // The tighter direction decides, so that both fit: 192 and 128 samples per metre give 128
        // / 1.08, about 118.
        scale = std::min(fit.x, fit.y) / Margin;
    }

    // Rows count downwards while y points up, hence the negative scale. Depth stays in metres.
    Vec3 ProjectDirection(const Vec3& direction) const { return toView * direction * Vec3(scale, -scale, 1); }
    Vec3 Project(const Vec3& point) const {
        return (toView * point - center) * Vec3(scale, -scale, 1) + Vec3(Vec2(size) / 2.0f, 0);
    }

    void Draw(const Face& face) {
        const FlatFace flat = Lay(face);
        // Besides hiding the far sides of solids, this keeps UvPerColumn and UvAt from dividing by
        // zero.
        if (flat.Area() <= 0) return;

        const auto& [corner, u, v] = flat;
        // The bounds of the parallelogram, clipped to the map; ColumnsOnFace then narrows each row
        // to the part that the face covers.
        const Int2 from = glm::max(Int2(corner + glm::min(u, 0.0f) + glm::min(v, 0.0f)), 0);
        const Int2 to = glm::min(Int2(corner + glm::max(u, 0.0f) + glm::max(v, 0.0f)), size - 1);
        const Vec2 step = flat.UvPerColumn();
        for (int y = from.y; y <= to.y; ++y) {
            const Vec2 start = flat.UvAt({from.x, y});
            const std::size_t row = IndexOf({from.x, y});
            const Int2 span = ColumnsOnFace(start, step, to.x - from.x);
            for (int column = span.x; column <= span.y; ++column) {
                const Vec2 uv = start + step * static_cast<float>(column);
                const float depth = corner.z + uv.x * u.z + uv.y * v.z;
                // Of two faces at equal depth, the one added first stays.
                if (depth >= depths[row + column]) continue;
                depths[row + column] = depth;
                nearest[row + column] = &face;
            }
        }
    }

    // The constructor sizes `depths` from `size` and `nearest` from `depths`, so these fields must
    // keep their order.
    Int2 size;
    glm::mat3 toView;
    Vec3 center;
    float scale = 1;
    std::vector<float> depths;
    std::vector<const Face*> nearest;
};

Color Shade(const Face& face, const Vec2& uv, const DepthMap& sunMap, const Vec3& towardsSun) {
    const Vec3 normal = glm::normalize(Cross(face.u, face.v));
    const float facing = Dot(normal, towardsSun);
    const bool isLit = facing > 0 && sunMap.Sees(face.corner + face.u * uv.x + face.v * uv.y, normal);
    const auto& open = face.openness;
    // Blends the four corner values across the face, in the order in which Openness fills them.
    float shade = Lerp(Lerp(open[0], open[1], uv.x), Lerp(open[2], open[3], uv.x), uv.y);
    if (face.isCell && std::min({uv.x, uv.y, 1 - uv.x, 1 - uv.y}) < CellEdgeWidth) shade *= CellEdgeShade;

    // The sky is brightest overhead and on one side, so that faces in shadow still differ.
    constexpr Vec3 SkyGradient{0.07f, 0.1f, 0};
    const Color light = SkyLight * (1 + Dot(normal, SkyGradient)) + SunLight * (isLit ? facing : 0);
    return (face.color * light * shade).WithAlpha(1);
}

/// The rotation of an eye that looks at the origin from `view`.
Quat LookFrom(const Viewpoint& view) {
    // The half turn makes the eye look back at the origin: at a yaw of 0 it stands at +z and faces
    // -z.
    return Quat::Euler(view.pitch, view.yaw + FullTurn / 2, -view.roll);
}

}  // namespace

void Diorama::Add(const Model& model, const Vec3& position, const Quat& rotation) {
    const CellGrid& cells = model.Cells();
    cells.ForEachFilled([&](const Int3& cell, const Color32& color) {
        for (const CubeSide& side : CubeSides) {
            // Sides between two filled cells can't be seen. A solid cube of 10 cells a side yields
            // 600 faces instead of 6000.
            if (cells.IsFilled(cell + side.normal)) continue;
            Face face = SideOfBox(side, model.ToMetres(cell), Vec3(model.VoxelSize()), position, rotation);
            face.color = color.ToColor().Shaded(1 + CellShadeSpread * (CellNoise(cell) - 0.5f));
            // Looks only at this model's own grid, so other models standing close by do not darken
            // its corners.
            face.openness = Openness(cells, cell + side.normal, side);
            face.isCell = true;
            faces.push_back(face);
        }
    });
}

void Diorama::Add(const Bounds& box, const Color& color, const Vec3& position, const Quat& rotation) {
    for (const CubeSide& side : CubeSides) {
        faces.push_back(SideOfBox(side, box.Center(), box.Size(), position, rotation));
        faces.back().color = color;
    }
}

Picture Diorama::Draw(const Int2& size, const Viewpoint& view, const std::optional<Framing>& framing) const {
    const Int2 sampleCount = size * SamplesPerSide;
    const DepthMap eyeMap(faces, sampleCount, LookFrom(view), framing);

    // The sun sees the framed ground from another side, so it needs a wider view of it.
    constexpr float SunFramingGrowth = 1.4f;
    std::optional<Framing> sunFraming = framing;
    if (sunFraming) sunFraming->width *= SunFramingGrowth;
    // The sun's yaw is relative to the eye's, so the light falls from the same side of the picture
    // whatever the view.
    const Quat sun = LookFrom({.yaw = view.yaw + SunYawFromEye, .pitch = SunPitch});
    const DepthMap sunMap(faces, Int2(std::min(sampleCount.x, LargestSunMap)), sun, sunFraming);
    const Vec3 towardsSun = sun * Axis::Back;

    Picture picture(size);
    for (int y = 0; y < sampleCount.y; ++y) {
        for (int x = 0; x < sampleCount.x; ++x) {
            const Face* face = eyeMap.FaceAt({x, y});
            if (!face) continue;
            const Color sample = Shade(*face, eyeMap.UvAt(*face, {x, y}), sunMap, towardsSun);
            Color& pixel = picture.At(x / SamplesPerSide, y / SamplesPerSide);
            // Each of the four samples adds a quarter, so a pixel that a face half covers gets
            // only two quarters, which softens outlines.
            pixel = pixel + sample * (1.0f / (SamplesPerSide * SamplesPerSide));
        }
    }
    return picture;
}

}  // namespace Rubbleyard
