#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Rubbleyard {

/// The cells from `min` to `max`, both included.
struct CellRange {
    Int3 min{0};
    Int3 max{-1};

    /// The range between two opposite corners, given in any order.
    static CellRange Between(const Int3& a, const Int3& b) { return {glm::min(a, b), glm::max(a, b)}; }

    Int3 Size() const { return max - min + 1; }
    bool IsEmpty() const { return max.x < min.x || max.y < min.y || max.z < min.z; }
    bool Contains(const Int3& c) const {
        return c.x >= min.x && c.y >= min.y && c.z >= min.z && c.x <= max.x && c.y <= max.y && c.z <= max.z;
    }
    CellRange Joined(const CellRange& other) const {
        if (IsEmpty() || other.IsEmpty()) return IsEmpty() ? other : *this;
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (int z = min.z; z <= max.z; ++z) {
            for (int y = min.y; y <= max.y; ++y) {
                for (int x = min.x; x <= max.x; ++x) visit(Int3(x, y, z));
            }
        }
    }
};

/// Coloured cells at any whole coordinates; it grows as they are set.
class CellGrid {
public:
    static constexpr Color32 Empty{0, 0, 0, 0};

    Color32 At(const Int3& cell) const { return room.Contains(cell) ? cells[IndexOf(cell)] : Empty; }
    bool IsFilled(const Int3& cell) const { return At(cell).a != 0; }
    void Set(const Int3& cell, const Color32& color);
    /// The smallest range around the filled cells.
    CellRange Extent() const;

    /// Calls `visit(cell, color)` for each filled cell.
    template <class Visit>
    void ForEachFilled(Visit visit) const {
        const Color32* color = cells.data();
        room.ForEach([&](const Int3& cell) {
            if (color->a != 0) visit(cell, *color);
            ++color;
        });
    }

private:
    std::size_t IndexOf(const Int3& cell) const {
        const Int3 size = room.Size();
        const Int3 at = cell - room.min;
        return static_cast<std::size_t>(at.x + (at.y + at.z * size.y) * size.x);
    }
    void GrowTo(const Int3& cell);

    CellRange room;
    std::vector<Color32> cells;
};

}  // namespace Rubbleyard
