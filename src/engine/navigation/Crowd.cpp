/*
 * Moves walkers over a navigation mesh with Detour's crowd simulation. `Add` hands out a slot,
 * which the other calls need until `Remove`. `Configure` sets the limits, `WalkTo` or `Stand` the
 * aim, and `Step` moves everyone; positions, velocities and distances are then read back from
 * Detour's agents.
 */
#include "engine/navigation/Crowd.h"

#include <stdexcept>

#include <glm/gtc/type_ptr.hpp>

namespace Rubbleyard {
namespace {

constexpr int MostWalkers = 64;
constexpr float WidestRadius = 0.6f;
// Both ranges grow with the walker: a radius of 0.35 looks 3.5 m around for neighbours and 10.5 m
// ahead for shortcuts.
constexpr float NeighbourRangeInRadii = 10;
constexpr float ShortcutRangeInRadii = 30;
constexpr Vec3 GoalReach{5, 10, 5};
constexpr unsigned char SteeringFlags =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

// Without avoidance or speed all steering flags are off. Detour parameters not named here are
// zero.
dtCrowdAgentParams ParamsOf(const WalkerDesc& desc) {
    return {.radius = desc.radius,
            .height = desc.height,
            .maxAcceleration = desc.acceleration,
            .maxSpeed = desc.speed,
            .collisionQueryRange = desc.radius * NeighbourRangeInRadii,
            .pathOptimizationRange = desc.radius * ShortcutRangeInRadii,
            .updateFlags = desc.avoidsOthers && desc.speed > 0 ? SteeringFlags : static_cast<unsigned char>(0)};
}

}  // namespace

// `mesh` is declared before `crowd` and so destroyed after it, which matters because the crowd
// keeps pointing into the mesh.
Crowd::Crowd(std::unique_ptr<NavigationMesh> walkable) : mesh(std::move(walkable)) {
    if (!crowd.init(MostWalkers, WidestRadius, &mesh->Detour())) throw std::bad_alloc();
}

std::optional<int> Crowd::Add(const Vec3& position) {
    const auto spot = mesh->Nearest(position, NavigationMesh::StandingReach);
    if (!spot) return std::nullopt;
    // The default speed is 0, so a new walker stays put until `Configure` gives it one.
    const dtCrowdAgentParams params = ParamsOf({});
    const int slot = crowd.addAgent(&spot->position.x, &params);
    // Detour reports a full crowd as -1; slot 0 is a valid walker.
    if (slot < 0) return std::nullopt;
    return slot;
}

void Crowd::Configure(int slot, const WalkerDesc& desc) {
    const dtCrowdAgentParams params = ParamsOf(desc);
    crowd.updateAgentParameters(slot, &params);
}

// The crowd's own requests are answered frames later, and the remaining distance would be wrong until then.
bool Crowd::WalkTo(int slot, const Vec3& goal) {
    const auto goalSpot = mesh->Nearest(goal, GoalReach);
    if (!goalSpot) return false;
    const NavigationMesh::Route route = mesh->Plan(SpotOf(slot), *goalSpot);

    // The request records the target but leaves it waiting for Detour's own planner. Filling the
    // corridor and marking the target valid answers it on the spot, so these steps must come after
    // the request.
    crowd.requestMoveTarget(slot, route.end.polygon, &route.end.position.x);
    dtCrowdAgent& walker = *crowd.getEditableAgent(slot);
    walker.corridor.setCorridor(&route.end.position.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    // The wall segments were gathered for the old corridor; a reset has them gathered afresh.
    walker.boundary.reset();
    walker.targetState = DT_CROWDAGENT_TARGET_VALID;
    return true;
}

void Crowd::Stand(int slot) {
    const Vec3 still;
    // Asking for a velocity replaces the target, and the walker slows within its acceleration
    // instead of halting at once.
    crowd.requestMoveVelocity(slot, &still.x);
}

Vec3 Crowd::Position(int slot) {
    return mesh->OnSurface(SpotOf(slot));
}

Vec3 Crowd::Velocity(int slot) {
    return Horizontal(glm::make_vec3(crowd.getAgent(slot)->vel));
}

float Crowd::RemainingDistance(int slot) {
    const dtPathCorridor& corridor = crowd.getAgent(slot)->corridor;
    const std::vector<Vec3> corners =
        mesh->Corners(glm::make_vec3(corridor.getPos()), glm::make_vec3(corridor.getTarget()),
                      {corridor.getPath(), static_cast<std::size_t>(corridor.getPathCount())});
    float distance = 0;
    // Heights are left out: from (0, 0, 0) to (3, 5, 4) counts as 5. Fewer than two corners give
    // 0.
    for (std::size_t i = 1; i < corners.size(); ++i) distance += Length(Horizontal(corners[i] - corners[i - 1]));
    return distance;
}

NavigationMesh::Spot Crowd::SpotOf(int slot) {
    const dtCrowdAgent& walker = *crowd.getAgent(slot);
    return {walker.corridor.getFirstPoly(), glm::make_vec3(walker.npos)};
}

}  // namespace Rubbleyard
