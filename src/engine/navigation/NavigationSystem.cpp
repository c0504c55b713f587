/*
 * Carries agents from one crowd to the next and steps the crowd between the agents' own two halves
 * of a frame.
 */
#include "engine/navigation/NavigationSystem.h"

#include "engine/scene/Time.h"

namespace Rubbleyard {

void NavigationSystem::SetMesh(std::unique_ptr<NavigationMesh> mesh) {
    // They must leave while the crowd that holds their slots still exists.
    for (NavigationAgent* agent : agents) agent->Leave();
    crowd = mesh ? std::make_unique<Crowd>(std::move(mesh)) : nullptr;
    for (NavigationAgent* agent : agents) agent->Join();
}

void NavigationSystem::BeforeUpdates() {
    if (!crowd || agents.empty() || Time::Delta() <= 0) return;
    for (NavigationAgent* agent : agents) agent->BeforeCrowdStep();
    crowd->Step(Time::Delta());
    for (NavigationAgent* agent : agents) agent->AfterCrowdStep();
}

}  // namespace Rubbleyard
