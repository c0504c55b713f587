#pragma once

#include "engine/render/Mesh.h"

namespace Rubbleyard {

/// What a closed mesh encloses; negative if it faces inwards.
inline float VolumeOf(const Mesh& mesh) {
    double sixfold = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t offset) { return mesh.positions[mesh.indices[i + offset]]; };
        sixfold += Dot(corner(0), Cross(corner(1), corner(2)));
    }
    return static_cast<float>(sixfold / 6);
}

/// The net area by which a surface fails to close: zero without a hole or a turned triangle.
inline float GapOf(const Mesh& mesh) {
    Vec3 twofold;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t offset) { return mesh.positions[mesh.indices[i + offset]]; };
        twofold += Cross(corner(1) - corner(0), corner(2) - corner(0));
    }
    return Length(twofold) / 2;
}

}  // namespace Rubbleyard
