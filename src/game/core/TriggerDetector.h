/*
 * Filters trigger contacts by layer and by a list of colliders gathered from its own root, and
 * raises an event for those that remain.
 */
#pragma once

#include "engine/base/Event.h"
#include "game/core/ColliderList.h"

namespace Rubbleyard {

/// Passes on the trigger contacts of chosen layers, except those of its own tree.
class TriggerDetector : public Component {
public:
    ColliderList igroneColliders;
    Event<Collider&> OnTriggerEnterEvnt;
    Event<Collider&> OnTriggerExitEvnt;
    LayerMask triggerMaskDetect;

    static bool Contains(LayerMask mask, Layer layer) { return mask.Contains(layer); }

    // Taken once, so a collider that joins the tree later counts as foreign.
    void OnStart() override { igroneColliders = ActiveCollidersIn(Object().Root()); }
    void OnTriggerEnter(Collider& other) override {
        if (Detects(other)) OnTriggerEnterEvnt.Raise(other);
    }
    void OnTriggerExit(Collider& other) override {
        if (Detects(other)) OnTriggerExitEvnt.Raise(other);
    }

private:
    // Enter and exit ask this separately, so a mask changed in between can let one through without
    // the other.
    bool Detects(const Collider& other) const {
        return Contains(triggerMaskDetect, other.Object().GetLayer()) && !IsListed(igroneColliders, other);
    }
};

}  // namespace Rubbleyard
