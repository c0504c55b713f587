#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/RandomGenerator.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

class Scene;
class Scheduler;

struct WorldDesc {
    std::uint64_t seed = 1;
    /// Jobs complete at fixed points, so that the same seed, frame times and input give the same run.
    bool repeatable = true;
};

struct Clock {
    double now = 0;
    double realNow = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::uint64_t frame = 0;
    /// Scaled time that no physics step has covered yet.
    double unstepped = 0;
    bool inPhysicsStep = false;
};

/// Owns everything that runs: scene objects, deferred work, systems, the clock and the random generator.
/// One exists at a time, and the rest of the engine reaches it without being handed it.
class World {
public:
    explicit World(const WorldDesc& desc = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool Exists();

    /// Runs one frame that took `realSeconds`.
    void RunFrame(float realSeconds);

    bool IsRepeatable() const { return repeatable; }
    /// What escaped from callbacks and routines so far; of a flood, only the first few.
    const std::vector<std::string>& UncaughtFailures() const { return failures; }
    std::size_t ObjectCount() const;

    // For the engine itself.
    Clock& GetClock() { return clock; }
    RandomGenerator& GetRandom() { return random; }
    Scene& GetScene() { return *scene; }
    Scheduler& GetScheduler() { return *scheduler; }
    void RecordFailure(std::string description);
    void RunSystems(void (System::*stage)());

private:
    friend System* FindSystem(const std::type_info&);
    friend System& AddSystem(const std::type_info&, std::unique_ptr<System>);

    struct InstalledSystem {
        const std::type_info* type;
        std::unique_ptr<System> system;
    };

    void AdvanceClock(float realSeconds);
    void RunPhysicsSteps();

    bool repeatable;
    Clock clock;
    RandomGenerator random;
    std::vector<std::string> failures;
    std::vector<InstalledSystem> systems;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<Scene> scene;
};

}  // namespace Rubbleyard
