#pragma once

#include "engine/physics/Collider.h"

namespace Rubbleyard {

struct CapsuleControllerDesc {
    float radius = 0.35f;
    /// From tip to tip.
    float height = 1.8f;
    /// By default the object's origin is at the feet.
    Vec3 center{0, 0.9f, 0};
    /// The highest ledge that it walks up.
    float stepHeight = 0.35f;
    /// The steepest slope that it walks up, in degrees.
    float slopeLimit = 50;
};

/// An upright capsule that walks: it slides along the solid colliders that its layer collides with, other than those at
/// or below its own object. It feels no forces, sets off triggers, and is teleported by setting its transform.
class CapsuleController final : public Collider {
public:
    explicit CapsuleController(const CapsuleControllerDesc& desc = {}) : settings(desc) {}

    const CapsuleControllerDesc& Settings() const { return settings; }

    /// Moves as far as it can, after stepping out of whatever it overlaps. Does nothing unless the component runs.
    void Move(const Vec3& displacement);
    /// The last move ended on something below.
    bool IsGrounded() const { return grounded; }
    /// What the last move covered, over the frame's length.
    const Vec3& Velocity() const { return velocity; }

private:
    ColliderGeometry MakeGeometry() override;

    CapsuleControllerDesc settings;
    bool grounded = false;
    Vec3 velocity;
};

}  // namespace Rubbleyard
