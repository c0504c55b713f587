/*
 * Holds the one current world and drives its frames. `RunFrame` advances the clock first, then
 * alternates system stages with scene hooks and scheduler resumptions in a fixed order, running as
 * many physics steps as the accumulated scaled time covers. Systems are kept in a list keyed by
 * type and run in the order of installation. The free functions here reach all this through
 * `World::Current`, which throws when no world exists.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Failure.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"

namespace Rubbleyard {
namespace {

// A slower frame slows the game down, so that catching up on physics cannot make the next frame slower still.
constexpr float LongestFrame = 0.1f;
// Rounding can leave the remaining time a hair under a full step; this lets it count as one
// instead of waiting a frame.
constexpr double StepSlack = 1e-6;
constexpr std::size_t FailuresKept = 32;

World* currentWorld = nullptr;

}  // namespace

World::World(const WorldDesc& desc)
    : repeatable(desc.repeatable),
      random(desc.seed),
      scheduler(std::make_unique<Scheduler>()),
      scene(std::make_unique<Scene>()) {
    // Throwing here leaves the first world current, because the destructor does not run for an
    // object whose constructor threw.
    if (currentWorld) throw std::logic_error("only one world can exist at a time");
    currentWorld = this;
}

World::~World() {
    // Objects go first, then deferred work, then systems. `currentWorld` stays set until the end,
    // so that code run by the teardown can still reach the world.
    scene->DestroyEverything();
    *scheduler = Scheduler();
    while (!systems.empty()) {
        // The newest system goes first. It leaves the list before it is destroyed, so `FindSystem`
        // cannot return it while its destructor runs.
        const std::unique_ptr<System> last = std::move(systems.back().system);
        systems.pop_back();
    }
    currentWorld = nullptr;
}

World& World::Current() {
    if (!currentWorld) throw std::logic_error("there is no world");
    return *currentWorld;
}

bool World::Exists() {
    return currentWorld != nullptr;
}

void World::RunFrame(float realSeconds) {
    AdvanceClock(realSeconds);
    scheduler->BeginFrame();
    // `TryUse` avoids making a loader in a world that has not needed one.
    if (SceneLoader* loader = TryUse<SceneLoader>()) loader->Advance();

    RunSystems(&System::ReadInput);
    RunSystems(&System::DispatchEvents);
    scene->RunStarts();
    RunPhysicsSteps();
    RunSystems(&System::BeforeUpdates);
    scene->Run(Hook::Update);
    scheduler->ResumeAfterUpdates();
    RunSystems(&System::Animate);
    RunSystems(&System::AfterAnimation);
    scene->Run(Hook::LateUpdate);
    RunSystems(&System::MoveCameras);
    RunSystems(&System::UpdateEffects);
    // Comes after the effects and before `Draw`, so drawing starts once pending destruction is
    // done.
    scene->DestroyDoomed();
    RunSystems(&System::Draw);
    scheduler->ResumeAtEndOfFrame();
}

void World::AdvanceClock(float realSeconds) {
    ++clock.frame;
    clock.realDelta = realSeconds;
    clock.realNow += realSeconds;
    // A frame of 0.25 s at scale 0.5 is cut to 0.1 and gives 0.05, enough for two physics steps
    // with 0.01 left over; the real-time fields still take 0.25.
    clock.delta = std::min(realSeconds, LongestFrame) * clock.scale;
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
}

void World::RunPhysicsSteps() {
    if (clock.unstepped + StepSlack < Time::PhysicsStep) return;
    RunSystems(&System::BeforePhysicsSteps);
    // While this is set, `Time::Delta` returns the step's length instead of the frame's.
    clock.inPhysicsStep = true;
    for (; clock.unstepped + StepSlack >= Time::PhysicsStep; clock.unstepped -= Time::PhysicsStep) {
        scene->Run(Hook::FixedUpdate);
        RunSystems(&System::BeforePhysicsStep);
        RunSystems(&System::PhysicsStep);
        scheduler->ResumeAfterPhysicsStep();
    }
    clock.inPhysicsStep = false;
}

void World::RunSystems(void (System::*stage)()) {
    // By index: a system may be the first to use another.
    for (std::size_t i = 0; i < systems.size(); ++i) {
        // Refers to the system itself and not to its list entry, so it stays valid when the list
        // grows during the call.
        System& system = *systems[i].system;
        Guarded(system, [&] { (system.*stage)(); });
    }
}

std::size_t World::ObjectCount() const {
    return scene->ObjectCount();
}

void World::RecordFailure(std::string description) {
    if (failures.size() < FailuresKept) failures.push_back(std::move(description));
}

void ReportUncaught(const std::type_info& source, const std::exception& failure) {
    const std::string description = fmt::format("Uncaught failure in {}: {}", TypeName(source), failure.what());
    // The log gets every failure, while the world keeps only the first 32.
    Log::Write(LogLevel::Error, description);
    World::Current().RecordFailure(description);
}

System* FindSystem(const std::type_info& type) {
    for (const auto& installed : World::Current().systems) {
        if (installed.type == &type) return installed.system.get();
    }
    return nullptr;
}

System& AddSystem(const std::type_info& type, std::unique_ptr<System> system) {
    if (FindSystem(type)) throw std::logic_error("the world already has its " + TypeName(type));
    // The key is the type the caller names, so a subclass passed to `Install<T>` is found as `T`.
    World::Current().systems.push_back({&type, std::move(system)});
    return *World::Current().systems.back().system;
}

void ThrowMissingSystem(const std::type_info& type) {
    throw std::logic_error("the world has no " + TypeName(type));
}

RandomGenerator& Random() {
    return World::Current().GetRandom();
}

}  // namespace Rubbleyard
