/*
 * Times the cutting of a cylinder by a plane, and the joining of loose segments into outlines by
 * two interchangeable functions. Meshes and segments are made before the timed loops, so only the
 * cut or the chaining is measured.
 */
#include <benchmark/benchmark.h>

#include "engine/math/RandomGenerator.h"
#include "engine/render/Primitives.h"
#include "game/blade/MeshSlicer.h"
#include "oracles/PlainOutlines.h"

namespace Rubbleyard::Tavrensk {
namespace {

/// Across a cylinder, which splits half of its triangles.
void Cut(benchmark::State& state) {
    const MeshPtr mesh = Primitives::Cylinder(0.5f, 1, static_cast<int>(state.range(0)) / 4);
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(MeshSlicer::CutMesh(*mesh, {Axis::Up, 0.1f}, 1));
    state.counters["triangles"] = static_cast<double>(mesh->indices.size()) / 3;
}

/// The segments of a circle, in no order.
template <auto Chain>
void Chaining(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto pointAt = [count](int step) {
        // The remainder makes the last segment end on exactly the first point: of 512 steps, step
        // 512 gives the same floats as step 0.
        return Quat::Euler(0, FullTurn * static_cast<float>(step % count) / static_cast<float>(count), 0) * Axis::Right;
    };
    // The fixed seed gives both chaining functions the same order for the same count.
    RandomGenerator random(1);
    std::vector<Vec3> segments;
    for (int step = 0; step < count; ++step) {
        // Points lie in pairs, so only an even offset keeps a segment whole: at step 3 the list
        // holds 6 points, and the place is an even offset within them.
        const auto place = segments.begin() + std::ptrdiff_t{2} * random.Int(0, step);
        segments.insert(place, {pointAt(step), pointAt(step + 1)});
    }
    for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(Chain(segments));
    state.SetComplexityN(count);
}

BENCHMARK(Cut)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(Chaining<ChainOutlines>)->Range(512, 32'768)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(Chaining<Plain::ChainOutlines>)->Range(512, 32'768)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Rubbleyard::Tavrensk
