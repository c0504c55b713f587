/*
 * Turns a .vox file into one line of JSON per model, giving its size and its counts of voxels,
 * quads and groups. The bytes are parsed into models, each model becomes a voxel grid, and
 * collapsing and meshing both work on that same grid. Lines are collected before any is printed,
 * so a failure on the way leaves standard output empty, puts the reason on stderr and makes the
 * exit code 1.
 */
#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <map>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "game/voxel/CollapseBuilder.h"
#include "game/voxel/GreedyMesher.h"
#include "game/voxel/VoxToVoxelData.h"

namespace Rubbleyard::Kelmora {
namespace {

std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    // The message leaves out the path, because main prints it in front.
    if (!stream) throw VoxError("it cannot be opened");
    return {std::istreambuf_iterator<char>(stream), {}};
}

double MedianMeshMicroseconds(const VoxelData& grid) {
    using Clock = std::chrono::steady_clock;
    constexpr std::size_t FewestRuns = 5;
    constexpr std::size_t MostRuns = 31;
    // Five runs are made even past this limit, so a grid that takes 20 ms is meshed 5 times in 100
    // ms, while one that takes 1 ms stops at 31 runs.
    const Clock::time_point enough = Clock::now() + std::chrono::milliseconds(50);

    std::vector<double> times;
    while (times.size() < FewestRuns || (times.size() < MostRuns && Clock::now() < enough)) {
        const Clock::time_point start = Clock::now();
        const MeshPtr mesh = MeshGrid(grid);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    // For an even number of runs this is the upper of the middle two: of 6 times, the fourth.
    return times[times.size() / 2];
}

std::string Describe(const VoxModel& model, bool timed) {
    const VoxelData grid = VoxToVoxelData::GenerateVoxelData(model);
    CollapseJob groups{grid};
    // The count of GroupEnd marks below reads what this leaves in sortedVoxels, so it must run
    // first.
    groups.Execute();
    // Doubled braces print as single ones. The timing text brings its own comma, so the JSON stays
    // valid without it.
    return fmt::format(R"({{"size":[{},{},{}],"voxels":{},"quads":{},"groups":{}{}}})", grid.Size().x, grid.Size().y,
                       grid.Size().z, grid.ActiveCount(), GreedyMesher(grid).MeshAll().size(),
                       std::ranges::count(groups.sortedVoxels, CollapseJob::GroupEnd),
                       timed ? fmt::format(R"(,"mesh_us":{:.1f})", MedianMeshMicroseconds(grid)) : "");
}

void PrintModels(const std::string& path, bool timed) {
    const VoxFile file = ReadVoxFile(ReadFile(path));
    // A model that is placed many times is examined once, and nothing is printed until all have proved good.
    std::map<const VoxModel*, std::string> lines;
    for (const auto& model : file.models) {
        if (!lines.contains(model.get())) lines[model.get()] = Describe(*model, timed);
    }
    for (const auto& model : file.models) fmt::print("{}\n", lines[model.get()]);
}

}  // namespace
}  // namespace Rubbleyard::Kelmora

int main(int argc, char** argv) {
    std::string path;
    bool timed = false;
    CLI::App app("Reads a .vox file as the game does, and prints one line of JSON for each model.");
    app.add_flag("--time", timed, "Add the median time of meshing, in microseconds");
    app.add_option("FILE", path, "The .vox file")->required();
    CLI11_PARSE(app, argc, argv);

    try {
        Rubbleyard::Kelmora::PrintModels(path, timed);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", path, failure.what());
        return 1;
    }
}
