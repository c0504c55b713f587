#pragma once

#include "engine/render/Mesh.h"

namespace Rubbleyard {

struct FacingRun {
    SubMesh run;
    /// From behind this plane none of the run's triangles can be seen. All zero when they face various ways.
    Vec4 rearmostPlane;
};

struct FacingRuns {
    std::vector<std::uint32_t> indices;
    std::vector<FacingRun> runs;
    /// The triangles' areas, each along its normal, cancel out.
    bool closed = false;
};

/// Groups a mesh's triangles by the axis that they face. Half of a voxel mesh then need not even be transformed, which
/// is what a software rasteriser spends its one front-end thread on. Meshes with sub-meshes keep their order, as one
/// run.
FacingRuns SortByFacing(const Mesh& mesh);

}  // namespace Rubbleyard
