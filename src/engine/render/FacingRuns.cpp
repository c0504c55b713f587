#include "engine/render/FacingRuns.h"

#include <array>
#include <limits>

namespace Rubbleyard {
namespace {

constexpr float OpenShare = 1e-4f;
// The last takes whatever faces no axis.
constexpr std::array<Vec3, 7> Facings{Axis::Right, Axis::Up, Axis::Forward, Axis::Left, Axis::Down, Axis::Back, {}};

struct Group {
    std::vector<std::uint32_t> indices;
    float lowestOffset = std::numeric_limits<float>::max();
};

}  // namespace

FacingRuns SortByFacing(const Mesh& mesh) {
    // Even a piece of debris is sorted: a battle leaves hundreds of them, and their extra draw calls cost no more than
    // the triangles that they spare.
    const bool sorts = mesh.subMeshes.empty();
    std::array<Group, Facings.size()> groups;
    Vec3 areaSum;
    float totalArea = 0;
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const auto corners = std::span(mesh.indices).subspan(first, 3);
        const Vec3& corner = mesh.positions[corners[0]];
        const Vec3 area = Cross(mesh.positions[corners[1]] - corner, mesh.positions[corners[2]] - corner);
        areaSum += area;
        totalArea += Length(area);

        const auto facing = std::find(Facings.begin(), Facings.end() - 1, sorts ? glm::sign(area) : Vec3());
        Group& group = groups[static_cast<std::size_t>(facing - Facings.begin())];
        group.indices.insert(group.indices.end(), corners.begin(), corners.end());
        group.lowestOffset = std::min(group.lowestOffset, Dot(*facing, corner));
    }

    FacingRuns result{.closed = Length(areaSum) <= totalArea * OpenShare};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const auto& [indices, lowestOffset] = groups[i];
        if (indices.empty()) continue;
        const SubMesh run{static_cast<std::uint32_t>(result.indices.size()),
                          static_cast<std::uint32_t>(indices.size())};
        result.runs.push_back({run, Vec4(Facings[i], -lowestOffset)});
        result.indices.insert(result.indices.end(), indices.begin(), indices.end());
    }
    return result;
}

}  // namespace Rubbleyard
