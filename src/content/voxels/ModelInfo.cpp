/*
 * Writes a model's measurements as labelled lines of text, reads them back, and names the files
 * that belong to a model. ToText and FromText mirror each other: a change to the order of fields
 * in one has to be made in the other.
 */
#include "content/voxels/ModelInfo.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace Rubbleyard {
namespace {

std::string Text(const Vec3& v) {
    // Spaces alone part the numbers, as the operator below expects, and fmt writes enough digits
    // to restore each float exactly.
    return fmt::format("{} {} {}", v.x, v.y, v.z);
}

std::istream& operator>>(std::istream& in, Vec3& v) {
    return in >> v.x >> v.y >> v.z;
}

}  // namespace

Vec3 ModelInfo::Mark(std::string_view name) const {
    const auto found = marks.find(name);
    if (found == marks.end()) throw std::out_of_range(fmt::format("The model has no mark \"{}\"", name));
    return found->second;
}

std::string ModelInfo::ToText() const {
    std::string text = fmt::format("voxel {}\norigin {}\nbounds {} {}\nfragments {} {}\n", voxelSize, Text(gridOrigin),
                                   Text(bounds.min), Text(bounds.max), fragments.min, fragments.max);
    for (const auto& [name, point] : marks) text += fmt::format("mark \"{}\" {}\n", name, Text(point));
    return text;
}

ModelInfo ModelInfo::FromText(const std::string& text) {
    ModelInfo info;
    std::istringstream in(text);
    std::string label;
    in >> label >> info.voxelSize >> label >> info.gridOrigin >> label >> info.bounds.min >> info.bounds.max;
    in >> label >> info.fragments.min >> info.fragments.max;
    // Checked before the marks, because the loop below ends by failing the stream.
    if (!in) throw std::runtime_error("A model's notes are malformed");
    // Quotes let a name hold spaces. Text without marks is valid and leaves the map empty.
    for (std::string name; in >> label >> std::quoted(name);) in >> info.marks[name];
    return info;
}

std::string ModelPath(std::string_view name) {
    return fmt::format("Models/{}.vox", name);
}

std::string ModelInfoPath(std::string_view name) {
    return fmt::format("Models/{}.info", name);
}

std::string IconPath(std::string_view name) {
    return fmt::format("Icons/{}.png", name);
}

}  // namespace Rubbleyard
