#pragma once

#include <vector>

#include "engine/physics/internal/ColliderIndex.h"
#include "engine/physics/internal/LayerRules.h"
#include "engine/physics/internal/Simulation.h"
#include "engine/physics/internal/Touches.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

class JointProxy;

/// A world's physics: it feeds the scene's changes to the simulation, steps it, and reports back.
class PhysicsSystem final : public System {
public:
    void BeforePhysicsSteps() override;
    void PhysicsStep() override;
    void BeforeUpdates() override;

    void Add(BodyProxy& body) { bodies.push_back(&body); }
    void Remove(BodyProxy& body) { std::erase(bodies, &body); }
    void Add(JointProxy& joint) { joints.push_back(&joint); }
    void Remove(JointProxy& joint) { std::erase(joints, &joint); }

    void NoteChanged(ColliderProxy& collider);
    void NoteFellOut(RigidBody& body) { fallen.emplace_back(body); }
    /// Hands the colliders' changes to their bodies, or to the simulation.
    void UpdateColliders();
    /// Every collider must look up its layer rules again.
    void NoteRulesChanged() { rulesChanged = true; }
    void WakeAll();

    /// Physics itself is writing to transforms.
    bool IsShowing() const { return showing; }
    void QueueShowing(BodyProxy& body);

    PhysicsStats Stats() const;

    Vec3 gravity{0, -9.81f, 0};
    LayerRules layerRules;
    Simulation simulation;
    ColliderIndex index;
    TriggerReporter triggers;

private:
    /// Shows each body that lies between its last two poses at `fraction` of the way to the last. Returns whether
    /// there was any.
    bool ShowBetweenPoses(float fraction);
    void ShowQueued(float fraction);
    void ReportFallen();

    std::vector<BodyProxy*> bodies;
    std::vector<JointProxy*> joints;
    std::vector<Ref<Collider>> changedColliders;
    std::vector<BodyProxy*> toShow;
    std::vector<Ref<RigidBody>> fallen;
    ContactReporter contacts;
    std::size_t steps = 0;
    bool rulesChanged = false;
    bool showing = false;
    /// Transforms show poses short of where the last step left their bodies.
    bool showsBetween = false;
};

}  // namespace Rubbleyard
