#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

/// Holds the scene's one navigation mesh and moves the agents on it, before each frame's updates. Private to the
/// engine.
class NavigationSystem : public System {
public:
    /// The agents step over to the new mesh and plan again; null takes them off.
    void SetMesh(std::unique_ptr<NavigationMesh> mesh);
    const NavigationMesh* GetMesh() const { return crowd ? &crowd->GetMesh() : nullptr; }
    Crowd* GetCrowd() const { return crowd.get(); }

    void Add(NavigationAgent& agent) { agents.push_back(&agent); }
    void Remove(NavigationAgent& agent) { std::erase(agents, &agent); }

    void BeforeUpdates() override;

private:
    std::unique_ptr<Crowd> crowd;
    /// The running ones, oldest first.
    std::vector<NavigationAgent*> agents;
};

}  // namespace Rubbleyard
