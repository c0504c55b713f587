#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kit/Brush.h"
#include "kit/CellGrid.h"

namespace Rubbleyard {

/// A side of a model, named by the way it faces: `Front` is +z, `Right` is +x.
enum class Side { Front, Right, Back, Left };

/// How a drawing in text lies in a model. Its last row is at the origin; the rows above it go up (or forward).
enum class ArtPlane {
    /// Columns run along +z and the thickness along +x: a gun or a car seen from its right.
    Profile,
    /// Columns run along +x and the thickness along +z.
    Upright,
    /// Columns run along +x, rows along +z and the thickness up: a floor plan.
    Flat,
};

/// The brush for each character of a drawing. Other characters leave their cell alone.
using Legend = std::map<char, Brush>;

/// A voxel model under construction, in the game's axes: x right, y up, z forward. Cell (x, y, z) is centred on that
/// point, coordinates may be negative, and there is no size to declare. Ranges include both ends, in either order.
/// Later shapes cover earlier ones, and every call returns the model so that calls chain.
class Model {
public:
    /// `metresPerCell` matters only for a model that is written out, not for one that is stamped into another.
    explicit Model(float metresPerCell = 1) : voxelSize(metresPerCell) {}

    Model& Dot(const Int3& cell, const Brush& brush);
    Model& Box(const Int3& from, const Int3& to, const Brush& brush);
    /// The six faces of a box; what is inside stays.
    Model& HollowBox(const Int3& from, const Int3& to, const Brush& brush, int thickness = 1);
    /// The four faces of a box that run along `open`: walls without floor or ceiling, or a frame.
    Model& Walls(const Int3& from, const Int3& to, const Brush& brush, Along open = Along::Y, int thickness = 1);
    /// The twelve edges of a box.
    Model& Edges(const Int3& from, const Int3& to, const Brush& brush, int thickness = 1);
    /// A box with its edges rounded off by `radius` cells.
    Model& RoundedBox(const Int3& from, const Int3& to, float radius, const Brush& brush);
    /// `length` cells from `base` along `axis`. A radius of n + 0.5 is 2n + 1 cells wide; for an even width put the
    /// base on half cells.
    Model& Cylinder(Along axis, const Vec3& base, float radius, int length, const Brush& brush);
    Model& Cone(Along axis, const Vec3& base, float baseRadius, float endRadius, int length, const Brush& brush);
    Model& Sphere(const Vec3& center, float radius, const Brush& brush);
    Model& Ellipsoid(const Vec3& center, const Vec3& radii, const Brush& brush);
    /// One cell thick, with each cell sharing a face with the next.
    Model& Line(const Int3& from, const Int3& to, const Brush& brush);
    /// A thick line with round ends.
    Model& Rod(const Vec3& from, const Vec3& to, float radius, const Brush& brush);
    /// The part of a box below a slope that climbs to its full height at the side `high`.
    Model& Wedge(const Int3& from, const Int3& to, Side high, const Brush& brush);
    /// The part of a box below two slopes that meet in a ridge along `ridge`. Carve a lower one to make it hollow.
    Model& Gable(const Int3& from, const Int3& to, Along ridge, const Brush& brush);
    /// The part of a box below four slopes that meet above its middle.
    Model& Pyramid(const Int3& from, const Int3& to, const Brush& brush);
    /// Any other shape: the cells of a box for which `inside` holds.
    Model& Fill(const Int3& from, const Int3& to, const std::function<bool(const Int3&)>& inside, const Brush& brush);
    Model& Carve(const Int3& from, const Int3& to) { return Box(from, to, Air); }
    /// Changes one colour throughout.
    Model& Recolor(const Color& color, const Brush& brush);

    /// A drawing in text, `thickness` cells deep, with its bottom left character at `origin`.
    Model& Art(ArtPlane plane, const Int3& origin, int thickness, const std::vector<std::string_view>& rows,
               const Legend& legend);
    /// Capitals and digits five cells tall, centred above `bottomCenter`, to be read by someone who faces `side`.
    Model& Text(std::string_view text, const Int3& bottomCenter, Side side, const Brush& brush);

    /// Copies the filled cells of `part`, moved by `offset`.
    Model& Stamp(const Model& part, const Int3& offset = {});
    /// Stamps `part` `count` times, from `offset` on, `step` apart.
    Model& Repeat(const Model& part, const Int3& offset, const Int3& step, int count);
    /// Adds the mirror image of all that is drawn so far, without covering any of it. Use a `plane` of -0.5 for an even
    /// width.
    Model& Mirror(Along axis = Along::X, float plane = 0);
    /// A copy turned about an axis through cell (0, 0, 0), by quarter turns in the sense of the game's rotations.
    Model Turned(int quarterTurns, Along axis = Along::Y) const;
    /// A copy whose front faces `side`.
    Model Facing(Side side) const { return Turned(static_cast<int>(side)); }
    /// The mirror image alone: a left hand from a right one.
    Model Flipped(Along axis = Along::X) const;

    /// Sets the point, in cells, that becomes the origin of the model's scene object. It starts at (0, 0, 0).
    Model& Pivot(const Vec3& point);
    /// Puts the pivot in the middle of what is drawn so far.
    Model& PivotAtCenter();
    /// Puts the pivot under cell (0, 0, 0), so that layer 0 stands on the ground.
    Model& PivotOnGround() { return Pivot({0, -0.5f, 0}); }
    /// Names a point, in cells, that templates read back in metres through `ModelInfo::Mark`.
    Model& Mark(std::string name, const Vec3& point);

    const CellGrid& Cells() const { return cells; }
    float VoxelSize() const { return voxelSize; }
    /// A point given in cells, in metres from the pivot.
    Vec3 ToMetres(const Vec3& point) const { return (point - pivot) * voxelSize; }
    const std::map<std::string, Vec3>& Marks() const { return marks; }

private:
    /// A copy with every cell, mark and the pivot sent through `move`.
    Model Moved(const std::function<Vec3(const Vec3&)>& move) const;

    CellGrid cells;
    float voxelSize;
    Vec3 pivot;
    std::map<std::string, Vec3> marks;
};

/// The unit step out of a side.
Int3 Outward(Side side);

}  // namespace Rubbleyard
