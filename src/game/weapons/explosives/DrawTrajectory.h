#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/render/LineRenderer.h"

namespace Rubbleyard {

/// Shows the arc of a throw, up to just before it is back at the height from which it left.
class DrawTrajectory final : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    int lineSegmentCount = 20;

    /// `forceVector` acts on the body for one physics step.
    void UpdateTrajectory(const Vec3& forceVector, const RigidBody& rigibody, const Vec3& startingPoint);
    void HideTrajectory() { lineRenderer->SetEnabled(false); }

private:
    std::vector<Vec3> linePoints;
};

}  // namespace Rubbleyard
