#include <algorithm>
#include <cstdlib>
#include <numeric>

#include <benchmark/benchmark.h>

#include "Meters.h"
#include "StagedBattle.h"
#include "content/maps/Map.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "game/characters/CharacterAutoSpawner.h"
#include "game/player/CameraFreelookController.h"
#include "game/voxel/VoxelObject.h"

namespace Rubbleyard {
namespace {

using Kelmora::VoxelObject;

constexpr int FramesPerMinute = 3000;

/// A frame's time is the processor time of the main thread, which holds the jobs that it does itself or spins for.
/// `wall_p99_ms` also holds any sleep for a job, but means something only on a quiet machine. Of the frames' time,
/// `step_share` is spent inside the physics library's step, `mesh_share` in our own contacts with meshes, which the
/// step calls, and `physics_share` in the rest of the step: the library's own work.
void Battle(benchmark::State& state) {
    StagedBattle battle;
    std::vector<double> times;
    std::vector<double> wallTimes;
    double fighting = 0;
    double awake = 0;
    double bodies = 0;
    double colliders = 0;
    const PhysicsStats physicsBefore = Physics::Stats();
    const ProcessWatch allThreads;
    for ([[maybe_unused]] auto frame : state) {
        const WallWatch wall;
        const ThreadWatch watch;
        battle.RunFrame();
        times.push_back(watch.Milliseconds());
        wallTimes.push_back(wall.Milliseconds());
        fighting += battle.ActiveFighters();
        const PhysicsStats now = Physics::Stats();
        awake += static_cast<double>(now.awakeBodies);
        bodies += static_cast<double>(now.bodies);
        colliders += static_cast<double>(now.colliders);
    }
    const double total = std::accumulate(times.begin(), times.end(), 0.0);
    const auto perFrame = [](double sum) { return benchmark::Counter(sum, benchmark::Counter::kAvgIterations); };
    const PhysicsStats physics = Physics::Stats();
    const double stepMs = (physics.stepSeconds - physicsBefore.stepSeconds) * 1e3;
    const double meshMs = (physics.meshContactSeconds - physicsBefore.meshContactSeconds) * 1e3;
    state.counters = {
        {"median_ms", Percentile(times, 0.5)},
        {"p99_ms", Percentile(times, 0.99)},
        {"max_ms", Percentile(times, 1)},
        {"physics_share", (stepMs - meshMs) / total},
        {"mesh_share", meshMs / total},
        {"step_share", stepMs / total},
        {"wall_p99_ms", Percentile(wallTimes, 0.99)},
        {"workers_ms", perFrame(allThreads.Milliseconds() - total)},
        {"fighting", perFrame(fighting)},
        {"awake_bodies", perFrame(awake)},
        {"bodies", perFrame(bodies)},
        {"colliders", perFrame(colliders)},
        {"casualties", battle.Counts().casualties},
        {"blasts", battle.Counts().blasts},
        {"metres_driven", battle.Counts().metresDriven},
    };
}

/// The same battle for `RUBBLEYARD_ENDURANCE_MINUTES`, with the most heap in use in each third of that time.
void Endurance(benchmark::State& state) {
    const char* asked = std::getenv("RUBBLEYARD_ENDURANCE_MINUTES");
    const int framesInAThird = (asked ? std::atoi(asked) : 2) * FramesPerMinute / 3;
    StagedBattle battle;
    for ([[maybe_unused]] auto run : state) {
        for (const char* third : {"heap_1_mb", "heap_2_mb", "heap_3_mb"}) {
            double most = 0;
            for (int frame = 0; frame < framesInAThird; ++frame) {
                battle.RunFrame();
                if (frame % Driver::FramesPerSecond == 0) most = std::max(most, HeapMegabytes());
            }
            state.counters[third] = most;
        }
    }
    state.counters["peak_mb"] = PeakMegabytes();
    state.counters["objects"] = static_cast<double>(World::Current().ObjectCount());
}

/// From the launch until the player can move.
void TownBuild(benchmark::State& state) {
    PlayerDriver game;
    for ([[maybe_unused]] auto run : state) game.StartPlaying();
    state.counters["peak_mb"] = PeakMegabytes();
}

/// Cuts a fragment text into `factor` times as many fragments, as far as it has the cells.
void Refine(std::string& text, int factor) {
    const auto gaps = std::ranges::count(text, ',');
    const auto cuts = std::min(gaps, (std::ranges::count(text, ';') + 1) * (factor - 1));
    for (std::ptrdiff_t due = 0; char& letter : text) {
        if (letter != ',') continue;
        due += cuts;
        if (due < gaps) continue;
        due -= gaps;
        letter = ';';
    }
}

void BuildTownWithMoreFragments(int factor) {
    MapPlan plan = TownPlan();
    for (Piece& piece : plan.pieces) piece.kind.isStored = true;
    BuildMap(plan);
    for (SceneObject* root : RootObjects()) {
        for (VoxelObject* voxels : root->GetAllInTree<VoxelObject>()) {
            if (!voxels->voxelData) continue;
            ByteStored finer = *voxels->voxelData;
            for (std::string& text : finer.voxelFragments) Refine(text, factor);
            voxels->voxelData = std::make_shared<const ByteStored>(std::move(finer));
        }
    }
}

/// A frame in which the player does nothing, with the scenery in one or ten times its fragments.
void IdleTown(benchmark::State& state) {
    PlayerDriver game;
    game.StartPlaying({.build = [&] { BuildTownWithMoreFragments(static_cast<int>(state.range(0))); }});
    for ([[maybe_unused]] auto frame : state) game.RunFrames();
    double fragments = 0;
    for (const VoxelObject* voxels : FindComponents<VoxelObject>()) {
        fragments += static_cast<double>(voxels->fragmentsT.size());
    }
    state.counters["fragments"] = fragments;
}

/// Waits for all the town's people, and looks at the square from `standpoint`.
void Overlook(PlayerDriver& game, const Vec3& standpoint) {
    game.StartPlaying();
    const CharacterAutoSpawner& spawner = *CharacterAutoSpawner::Instance();
    game.WaitUntil([&] { return std::ssize(spawner.spawnedList) == spawner.maxSpawn; }, 2 * spawner.updateTime);
    game.Wait(3);
    CameraFreelookController::Instance()->GetTransform().SetPosition(standpoint);
    game.LookAt(Axis::Up * 1.5f);
}

/// Draws every other frame at the default quality, and reports the most that each pass took. The processor time is that
/// of all threads, so it holds a software rasteriser's.
void MeasureDrawing(benchmark::State& state, const std::function<void()>& runFrame) {
    constexpr int WarmUpPictures = 32;
    ScreenCapture screen(Use<Display>().WindowSize());
    int triangles = 0;
    int shadowTriangles = 0;
    const auto draw = [&] {
        const ProcessWatch watch;
        benchmark::DoNotOptimize(screen.Take());
        triangles = std::max(triangles, screen.Stats().meshes.triangles);
        shadowTriangles = std::max(shadowTriangles, screen.Stats().shadows.triangles);
        return watch.Milliseconds();
    };
    for (int picture = 0; picture < WarmUpPictures; ++picture) draw();
    for ([[maybe_unused]] auto picture : state) {
        runFrame();
        runFrame();
        state.SetIterationTime(draw() / 1e3);
    }
    state.counters = {{"triangles", triangles}, {"shadow_triangles", shadowTriangles}};
}

/// Walking towards the square, from the start and from the end of each street.
void Drawing(benchmark::State& state) {
    constexpr std::array<Vec3, 5> Standpoints{{{0, 0, -7}, {15, 0, -42}, {-42, 0, -15}, {-15, 0, 42}, {42, 0, 15}}};
    PlayerDriver game;
    Overlook(game, Standpoints.at(state.range(0)));
    game.PushStick({0, 1});
    MeasureDrawing(state, [&] { game.RunFrames(); });
}

void DrawingTheSpawnPanel(benchmark::State& state) {
    PlayerDriver game;
    Overlook(game, {0, 0, -7});
    game.Tap("Spawn");
    game.Wait(1);
    MeasureDrawing(state, [&] { game.RunFrames(); });
}

void DrawingTheFight(benchmark::State& state) {
    StagedBattle battle;
    MeasureDrawing(state, [&] { battle.RunFrame(); });
}

BENCHMARK(TownBuild)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(IdleTown)->Arg(1)->Arg(10)->Iterations(900)->Unit(benchmark::kMillisecond);
BENCHMARK(Battle)->Iterations(FramesPerMinute)->Unit(benchmark::kMillisecond);
BENCHMARK(Endurance)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Drawing)->DenseRange(0, 4)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawingTheFight)->Iterations(300)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawingTheSpawnPanel)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Rubbleyard
