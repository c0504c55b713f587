#pragma once

#include <limits>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Curve.h"
#include "engine/navigation/NavigationBakeDesc.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Gives its scene a navigation mesh, baked from the solid colliders that cannot move. A scene has at most one.
class NavigationSurface : public Component {
public:
    NavigationBakeDesc bakeDesc;
    LayerMask layers = LayerMask::All();
    /// A free body of at least this mass is an obstacle too, where it stands.
    float obstacleMass = std::numeric_limits<float>::infinity();
    /// The metres of extra room that such a body is given, by its mass.
    Curve bodyMargin = 0;
    bool bakeOnStart = true;
    /// A new mesh is in use.
    Event<> onBaked;

    void OnStart() override;
    void OnDestroy() override;

    /// Bakes the scene as it stands now, on a worker. The old mesh serves until the new one is done.
    /// A request during a bake starts another after it.
    void Rebuild();
    bool IsBaking() const { return baking.IsRunning(); }

private:
    std::vector<Vec3> SceneTriangles() const;
    Routine Bake();

    RoutineHandle baking;
    bool outdated = false;
};

}  // namespace Rubbleyard
