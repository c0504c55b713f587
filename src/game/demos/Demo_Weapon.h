#pragma once

#include <string_view>

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/demos/DemoControls.h"

namespace Rubbleyard::Kelmora {

/// Something in the walker's hand that sways as it moves, and can be swung or thrown.
class Demo_Weapon final : public Component {
public:
    /// The animator's trigger for a swing.
    static constexpr std::string_view HitTrigger = "Hit";

    Ref<DemoControls> controls;
    /// Metres of sway for each metre a second of the walker's speed.
    float posOffset = 0.008f;
    float posSmooth = 0.1f;
    Ref<Camera> mainCamera;

    bool isHitable = false;
    /// Seconds between swings.
    float fireCycle = 0.5f;
    /// No rule reads it: a swing only finds out what is there.
    float hitStrength = 0;
    float hitOffset = 1.2f;
    float hitRadius = 0.6f;
    LayerMask hitLayer = LayerMask::All();
    /// A swing met a voxel object.
    Event<> onVoxelsStruck;

    bool isThrowable = false;
    Template<> thrownObject;
    /// Metres a second.
    float throwingForce = 12;
    float throwingTorque = 5;

    void OnStart() override;
    void OnUpdate() override;

private:
    void Sway();
    void Hit();
    void Throw();
    void Activate() { SetExists(true); }
    void SetExists(bool inHand);

    double nextTimeToFire = 0;
    Vec3 defaultPos;
    Vec3 currentVel;
    bool exists = true;
};

}  // namespace Rubbleyard::Kelmora
