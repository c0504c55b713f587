#include <algorithm>
#include <map>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "Meters.h"
#include "content/weapons/SpecialGuns.h"
#include "engine/math/RandomGenerator.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/voxel/VoxelObject.h"
#include "game/voxel/VoxelPiece.h"
#include "game/weapons/explosives/RocketLaucher.h"
#include "support/play/PlayerDriver.h"

namespace Rubbleyard {
namespace {

using Kelmora::VoxelObject;

constexpr int FramesPerSecond = 50;
constexpr int FramesToBringDown = 10 * FramesPerSecond;
constexpr int FramesWatched = 20 * FramesPerSecond;
/// After one rocket has gone off, before the next is fired.
constexpr int FramesBetweenRockets = 10;
constexpr float RocketRun = 4;
/// The share of the rubble that must sleep for it to count as settled.
constexpr double SettledShare = 0.95;
/// A piece wholly this far under the ground has gone through it.
constexpr float SunkDepth = 0.5f;

/// The models of one file stand side by side under one parent, and come loose together.
struct Building {
    std::string name;
    std::vector<Ref<VoxelObject>> parts;
    int initialVoxels = 0;
    float releaseShare = 0;

    int Voxels() const {
        int voxels = 0;
        for (const Ref<VoxelObject>& part : parts) voxels += part ? part->GetVoxelCount() : 0;
        return voxels;
    }
    /// Released, or so little of it is left standing that islands must have taken the rest.
    bool IsLoose() const {
        const bool released = std::ranges::any_of(parts, [](const Ref<VoxelObject>& part) {
            return part && part->ObjectPhysicsBody && part->ObjectPhysicsBody->IsDynamic();
        });
        return released || static_cast<float>(Voxels()) < releaseShare * static_cast<float>(initialVoxels);
    }
};

/// The town's building with the most voxels.
Building LargestBuilding() {
    std::map<const SceneObject*, Building> buildings;
    for (VoxelObject* voxels : FindComponents<VoxelObject>()) {
        if (!voxels->isBuilding) continue;
        const SceneObject* parent = voxels->Object().Parent();
        Building& building = buildings[parent ? parent : &voxels->Object()];
        if (building.parts.empty()) {
            building.name = (parent ? *parent : voxels->Object()).Name();
            building.releaseShare = voxels->realseThreshold;
        }
        building.parts.emplace_back(voxels);
        building.initialVoxels += voxels->GetVoxelCount();
    }
    if (buildings.empty()) throw std::runtime_error("The town has no building");
    return std::ranges::max(buildings | std::views::values, {}, &Building::initialVoxels);
}

/// From the middle of the town and a little above, at a voxel of the building, starting just clear of it.
Ref<RigidBody> FireRocket(const RocketLaucher& launcher, const Building& building, RandomGenerator& random) {
    std::vector<const VoxelObject*> standing;
    for (const Ref<VoxelObject>& part : building.parts) {
        if (part && part->GetVoxelCount() > 0) standing.push_back(part.Get());
    }
    if (standing.empty()) return {};
    const VoxelObject& part = *random.Pick(standing);
    const Kelmora::VoxelData& grid = part.Data();
    int index = 0;
    do {
        index = random.Int(0, grid.CellCount() - 1);
    } while (!grid.IsActive(index));
    const Vec3 target = part.meshFiler->GetTransform().PointToWorld(Kelmora::To3D(index, grid.Size()));

    const Vec3 direction = Normalized(Normalized(Horizontal(target)) + Axis::Down / 4.0f);
    const Bounds bounds = part.meshFiler->WorldBounds();
    Vec3 start = target;
    while (Distance(bounds.ClosestPoint(start), start) < RocketRun) start -= direction;
    Ref<RigidBody> rocket = launcher.rocket.Instantiate({start, Quat::LookAlong(direction)});
    rocket->AddForce(direction * launcher.shootForce, ForceMode::VelocityChange);
    return rocket;
}

/// Every piece that has come off so far, fragments and islands alike, each once.
class Rubble {
public:
    /// Notes the new pieces; true when enough of those that are still there sleep. Debris that has vanished leaves
    /// the count, so its lifetime bounds how long rubble can stay unsettled.
    bool Look() {
        int present = 0;
        int sleeping = 0;
        for (Kelmora::VoxelPiece* piece : FindComponents<Kelmora::VoxelPiece>()) {
            const auto* body = piece->Object().Get<RigidBody>();
            if (!body) continue;
            Known& known = seen[&piece->Object()];
            if (!known.piece) {
                known = {piece->Object()};
                ++count;
            }
            ++present;
            sleeping += body->IsSleeping();
            const auto* renderer = piece->Object().GetInTree<MeshRenderer>();
            if (renderer && renderer->WorldBounds().max.y < -SunkDepth && !std::exchange(known.sunk, true)) ++sunk;
        }
        return sleeping >= SettledShare * present;
    }
    int Count() const { return count; }
    /// How many have gone through the ground.
    int Sunk() const { return sunk; }

private:
    struct Known {
        // Absent for a piece that has gone, whose place a new one may have taken.
        Ref<SceneObject> piece;
        bool sunk = false;
    };

    std::map<const SceneObject*, Known> seen;
    int count = 0;
    int sunk = 0;
};

/// Rockets bring the largest building down within ten seconds; then twenty seconds of frames are timed by the processor
/// time of the main thread. `max_awake` is the most bodies awake at once from the first blast on, and `settle_s` how
/// long after the last blast 95% of the rubble was asleep for good (`settled` is 0 if it never was). `sunk` counts the
/// pieces that went through the ground.
void Collapse(benchmark::State& state) {
    PlayerDriver game;
    game.StartPlaying();
    World& world = World::Current();
    RandomGenerator random{1};
    int frame = 0;
    int lastBlast = 0;
    int lastUnsettled = 0;
    Rubble rubble;
    Ref<RigidBody> rocket;
    int mostAwake = 0;
    // Gives the frame's time, which leaves out the looking on.
    const auto runFrame = [&] {
        const bool wasFlying = static_cast<bool>(rocket);
        const ThreadWatch watch;
        world.RunFrame(Time::PhysicsStep);
        const double milliseconds = watch.Milliseconds();
        if (!world.UncaughtFailures().empty()) throw std::runtime_error(world.UncaughtFailures().front());
        if (wasFlying && !rocket) lastBlast = frame;
        if (!rubble.Look()) lastUnsettled = frame;
        mostAwake = std::max(mostAwake, static_cast<int>(Physics::Stats().awakeBodies));
        ++frame;
        return milliseconds;
    };

    RocketLaucher& launcher = SpecialGuns::Launcher().Instantiate().Require<RocketLaucher>();
    launcher.Object().Hide();
    const Building building = LargestBuilding();
    int rockets = 0;
    std::vector<double> times;
    for ([[maybe_unused]] auto run : state) {
        for (int quiet = FramesBetweenRockets; frame < FramesToBringDown && (rocket || !building.IsLoose());) {
            quiet = rocket ? 0 : quiet + 1;
            if (quiet > FramesBetweenRockets) {
                rocket = FireRocket(launcher, building, random);
                rockets += static_cast<bool>(rocket);
            }
            runFrame();
        }
        state.counters["loose_s"] = static_cast<double>(frame) / FramesPerSecond;
        for (int watched = 0; watched < FramesWatched; ++watched) times.push_back(runFrame());
    }
    state.SetLabel(building.name);
    state.counters["median_ms"] = Percentile(times, 0.5);
    state.counters["p99_ms"] = Percentile(times, 0.99);
    state.counters["max_awake"] = mostAwake;
    state.counters["settle_s"] =
        static_cast<double>(std::max(lastUnsettled + 1, lastBlast) - lastBlast) / FramesPerSecond;
    state.counters["settled"] = lastUnsettled + 1 < frame;
    state.counters["pieces"] = rubble.Count();
    state.counters["sunk"] = rubble.Sunk();
    state.counters["rockets"] = rockets;
    state.counters["loose"] = building.IsLoose();
    state.counters["building_voxels"] = building.initialVoxels;
    state.counters["voxels_left"] = building.Voxels();
}

BENCHMARK(Collapse)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace Rubbleyard
