#pragma once

#include "content/maps/MapPlan.h"
#include "engine/render/Mesh.h"

namespace Rubbleyard {

/// Gathers things that never move into one mesh, so that they cost one draw.
class StaticMesh {
public:
    /// Scales, turns and then moves `part`, which has to be made of axis-aligned faces. `tint` multiplies its colours.
    void Add(const Mesh& part, const Vec3& position, const Quat& rotation, const Vec3& scale, const Color& tint);
    void Add(const Block& block);

    MeshPtr Finished() const { return FinishMesh(mesh); }

private:
    Mesh mesh;
};

}  // namespace Rubbleyard
