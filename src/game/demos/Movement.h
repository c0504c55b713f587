#pragma once

#include "game/demos/DemoControls.h"
#include "game/demos/SoleInstance.h"

namespace Rubbleyard::Kelmora {

/// A first-person walker that pushes its rigid body around with forces. Its origin is at its feet.
class Movement final : public SoleInstance<Movement> {
public:
    Ref<DemoControls> controls;
    /// Turned to the way that the walker looks.
    Ref<Transform> cam;
    /// Metres a second, as is `jumpforce`.
    float speed = 5;
    float jumpforce = 5;
    /// The share of its grip that the walker loses in the air.
    float airDrag = 0.8f;
    /// Degrees for each canvas unit of dragging.
    float mousesensitivity = 0.2f;
    bool grounded = false;
    LayerMask groundlayer = LayerMask::All();
    /// How far below the feet the ground's slope is looked for.
    float groundcheckrange = 0.4f;
    /// How near the feet something has to be to count as ground.
    float groundheckradius = 0.2f;

    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    /// The horizontal velocity across (x) and along (y) the way that it looks.
    Vec2 FindVelRelativeToLook() const;
    /// Negative while it falls.
    float GetFallSpeed() const;

private:
    void Look();
    void CheckGround();
    void ResetGround();
    void Jump();
    void ResetJump() { readytojump = true; }
    Quat Heading() const { return Quat::Euler(0, yaw, 0); }

    Vec3 groundNormal = Axis::Up;
    Vec2 axes;
    bool jumping = false;
    bool readytojump = true;
    bool leavingGround = false;
    float yaw = 0;
    float pitch = 0;
};

}  // namespace Rubbleyard::Kelmora
