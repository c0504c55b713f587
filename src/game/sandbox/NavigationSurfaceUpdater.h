#pragma once

#include "engine/navigation/NavigationSurface.h"

namespace Rubbleyard {

/// Lets an event of the scene have the navigation mesh baked again.
class NavigationSurfaceUpdater : public Component {
public:
    Ref<NavigationSurface> meshSurface;

    void UpdateSurfaceMesh() { meshSurface->Rebuild(); }
};

}  // namespace Rubbleyard
