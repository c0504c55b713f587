#pragma once

#include "engine/base/Event.h"
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"

namespace Rubbleyard::Tavrensk {

using TriggerEvent = Event<Collider&>;

/// Beside the trigger collider of a blade, whose contacts it passes on.
class LaserCollider final : public Component {
public:
    TriggerEvent OnCollEnter;
    TriggerEvent OnCollStay;
    TriggerEvent OnCollExit;

    /// Whether the collider is on.
    bool Enable() const { return Require<Collider>().IsEnabled(); }
    void Enable(bool enabled) { Require<Collider>().SetEnabled(enabled); }

    void OnCreate() override { Object().SetLayer(Layers::LaserSword); }
    void OnTriggerEnter(Collider& other) override { OnCollEnter.Raise(other); }
    void OnTriggerStay(Collider& other) override { OnCollStay.Raise(other); }
    void OnTriggerExit(Collider& other) override { OnCollExit.Raise(other); }
};

}  // namespace Rubbleyard::Tavrensk
