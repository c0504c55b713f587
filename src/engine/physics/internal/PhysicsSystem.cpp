#include "engine/physics/internal/PhysicsSystem.h"

#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/JointProxy.h"
#include "engine/scene/Failure.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {

void PhysicsSystem::BeforePhysicsSteps() {
    // What the player saw lags behind the simulation. The fixed updates, their queries and the sweeps of the step must
    // all see one pose, the last step's, so the transforms catch up. Only the leaves that now lie outside their margin
    // change in the query index, and only when a query or a step next asks.
    if (std::exchange(showsBetween, false)) ShowBetweenPoses(1);
}

void PhysicsSystem::PhysicsStep() {
    UpdateColliders();
    for (BodyProxy* body : bodies) body->Build();
    for (JointProxy* joint : joints) joint->BeforeStep();
    for (BodyProxy* body : bodies) body->BeforeStep();

    simulation.Step();
    ++steps;
    contacts.Collect(*simulation.World().getDispatcher());
    for (BodyProxy* body : bodies) {
        if (body->AfterStep()) QueueShowing(*body);
    }
    ShowQueued(1);
    triggers.Collect(index, layerRules);

    contacts.Deliver();
    triggers.Deliver();
    ReportFallen();
}

void PhysicsSystem::BeforeUpdates() {
    const float fraction = Time::StepFraction();
    showsBetween = ShowBetweenPoses(fraction) && fraction < 1;
}

bool PhysicsSystem::ShowBetweenPoses(float fraction) {
    for (BodyProxy* body : bodies) {
        body->Pose();
        if (body->IsBetweenPoses()) QueueShowing(*body);
    }
    const bool any = !toShow.empty();
    ShowQueued(fraction);
    return any;
}

void PhysicsSystem::NoteChanged(ColliderProxy& collider) {
    if (!std::exchange(collider.awaitsStep, true)) changedColliders.emplace_back(collider.collider);
}

void PhysicsSystem::UpdateColliders() {
    if (std::exchange(rulesChanged, false)) {
        for (ColliderProxy* collider : index.All()) collider->Rearrange();
    }
    index.UpdateLinks();
    for (const Ref<Collider>& collider : std::exchange(changedColliders, {})) {
        if (!collider) continue;
        ColliderProxy& proxy = collider->Proxy();
        proxy.awaitsStep = false;
        if (proxy.id != 0) proxy.UpdateSimulation();
    }
}

void PhysicsSystem::WakeAll() {
    for (BodyProxy* body : bodies) body->owner.WakeUp();
}

void PhysicsSystem::QueueShowing(BodyProxy& body) {
    if (!std::exchange(body.awaitsShowing, true)) toShow.push_back(&body);
}

void PhysicsSystem::ShowQueued(float fraction) {
    showing = true;
    // By index: showing a body queues the dynamic ones below it again.
    for (std::size_t i = 0; i < toShow.size(); ++i) {
        BodyProxy& body = *toShow[i];
        body.Show(fraction);
        body.awaitsShowing = false;
    }
    toShow.clear();
    showing = false;
}

void PhysicsSystem::ReportFallen() {
    for (const Ref<RigidBody>& body : std::exchange(fallen, {})) {
        Guarded(*body, [&] { body->onFellOut.Raise(); });
        if (!body->Object().Parent()) body->Object().Destroy();
    }
}

PhysicsStats PhysicsSystem::Stats() const {
    const auto awake = static_cast<std::size_t>(std::ranges::count_if(bodies, &BodyProxy::IsAwake));
    return {bodies.size(), awake, index.Count(), steps, simulation.Seconds(), simulation.MeshSeconds()};
}

}  // namespace Rubbleyard
