/*
 * Times the game's voxel meshing, flood fill and splitting on sample grids, next to plain
 * counterparts of the same jobs. Most benchmarks take two arguments, a shape index and a side
 * length, which SampleFor turns into a grid before the timed loop starts, so building and
 * converting grids is not measured. MeshingSpeedUp takes no arguments: it times both meshing
 * methods itself and reports a single ratio as a counter.
 */
#include <cmath>
#include <ctime>

#include <benchmark/benchmark.h>

#include "game/voxel/CollapseBuilder.h"
#include "game/voxel/FragmentSplit.h"
#include "game/voxel/GreedyMesher.h"
#include "oracles/SampleGrids.h"

namespace Rubbleyard::Kelmora {
namespace {

using MakeGrid = VoxelData (*)(int side);

// The first benchmark argument indexes both this array and ShapeNames, so the two must keep the
// same order. A new shape also needs its index in the argument lists at the bottom.
constexpr MakeGrid Shapes[]{TowerGrid, TerrainGrid, BoulderGrid};
constexpr const char* ShapeNames[]{"tower", "terrain", "boulder"};
const std::vector<std::int64_t> Sides{60, 90, 126};

VoxelData SampleFor(benchmark::State& state) {
    state.SetLabel(ShapeNames[state.range(0)]);
    return Shapes[state.range(0)](static_cast<int>(state.range(1)));
}

template <class Work>
double CpuSecondsOf(Work work) {
    // This is the processor time of the whole process, so work spread over several threads would
    // add up instead of overlapping.
    const std::clock_t start = std::clock();
    benchmark::DoNotOptimize(work());
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void Meshing(benchmark::State& state) {
    const VoxelData grid = SampleFor(state);
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(MeshGrid(grid));
}

void MeshingPlain(benchmark::State& state) {
    const Plain::Grid grid = ToPlain(SampleFor(state));
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(FinishMesh(Plain::GreedyMesh(grid)));
}

/// How many times as fast as the plain method meshing is, as a geometric mean over all the samples.
void MeshingSpeedUp(benchmark::State& state) {
    // Holds both forms of every grid ahead of time, so that conversion stays out of the measured
    // times.
    std::vector<std::pair<VoxelData, Plain::Grid>> samples;
    for (const MakeGrid shape : Shapes) {
        for (const std::int64_t side : Sides) {
            const VoxelData grid = shape(static_cast<int>(side));
            samples.emplace_back(grid, ToPlain(grid));
        }
    }
    double logSum = 0;
    for ([[maybe_unused]] auto run : state) {
        for (const auto& sample : samples) {
            const double plain = CpuSecondsOf([&] { return FinishMesh(Plain::GreedyMesh(sample.second)); });
            // Ratios are averaged through their logarithms, so that a gain and an equal loss
            // cancel out. Ratios of 2 and 8 give exp((ln 2 + ln 8) / 2) = 4, where a plain average
            // would give 5.
            logSum += std::log(plain / CpuSecondsOf([&] { return MeshGrid(sample.first); }));
        }
    }
    state.counters["speed_up"] = std::exp(logSum / static_cast<double>(state.iterations() * samples.size()));
}

void FloodFill(benchmark::State& state) {
    const VoxelData grid = SampleFor(state);
    for ([[maybe_unused]] auto run : state) {
        // The job keeps its result in itself, so each pass makes a new one, and its construction
        // counts towards the time.
        CollapseJob job{grid};
        job.Execute();
        benchmark::DoNotOptimize(job.sortedVoxels);
    }
    // The fit from Complexity() is made against the number of cells, not against the side.
    state.SetComplexityN(grid.CellCount());
}

void FloodFillPlain(benchmark::State& state) {
    const Plain::Grid grid = ToPlain(SampleFor(state));
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(Plain::FloodFill(grid));
}

void Split(benchmark::State& state) {
    const VoxelData grid = SampleFor(state);
    // The seed is the same as in SplitPlain, so both methods start from the same random sequence.
    RandomGenerator random(1);
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(SplitIntoFragments(grid, 2, 5, random));
    state.SetComplexityN(grid.CellCount());
}

void SplitPlain(benchmark::State& state) {
    const Plain::Grid grid = ToPlain(SampleFor(state));
    RandomGenerator random(1);
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(Plain::Split(grid, 2, 5, random));
}

BENCHMARK(Meshing)->ArgsProduct({{0, 1, 2}, Sides})->Unit(benchmark::kMillisecond);
BENCHMARK(MeshingPlain)->ArgsProduct({{0, 1, 2}, Sides})->Unit(benchmark::kMillisecond);
// The count is fixed because one pass is already long: three shapes by three sides, each meshed in
// two ways, makes 18 meshings.
BENCHMARK(MeshingSpeedUp)->Iterations(5)->Unit(benchmark::kMillisecond);
// The plain flood fill and split would take minutes on the largest grid.
BENCHMARK(FloodFill)->ArgsProduct({{0}, {30, 60, 126}})->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(FloodFillPlain)->ArgsProduct({{0}, {30, 60}})->Unit(benchmark::kMillisecond);
BENCHMARK(Split)->ArgsProduct({{0}, {30, 60, 126}})->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(SplitPlain)->ArgsProduct({{0}, {30, 60}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Rubbleyard::Kelmora
