/*
 * Turns a copy of a grid into a mesh on a job. The calling thread stores the grid and plans the
 * work; the job then meshes the planned ranges of planes, joins their quads in plan order and lays
 * them out in `mesh`. The job uses `blocks` and `mesh` through `this`, so taking the result or
 * disposing waits for the handle before it touches either.
 */
#include "game/voxel/MeshBuilder.h"

#include "engine/base/Log.h"

namespace Rubbleyard::Kelmora {

void VoxelMeshBuilder::StartMeshDrawing(const VoxelData& chunk, bool parallel) {
    blocks = chunk;
    // The plan is made while capturing, on the calling thread, so the job makes no virtual call on
    // a builder whose derived part may already be destroyed.
    handle = Job([this, plan = PlanWork(chunk.Size()), parallel] {
        mesh = LayOutQuads(Run(GreedyMesher(blocks), plan, parallel));
    });
}

std::vector<MeshQuad> VoxelMeshBuilder::Run(const GreedyMesher& mesher, const Plan& plan, bool parallel) {
    if (plan.executions.empty()) return mesher.MeshAll();

    // A list for each execution keeps the mesh the same however the workers take turns.
    std::vector<std::vector<MeshQuad>> outputs(plan.executions.size());
    ParallelFor(outputs.size(), parallel ? plan.batchSize : outputs.size(), [&](std::size_t index) {
        const Execution& execution = plan.executions[index];
        mesher.MeshPlanes(execution.axis, execution.firstPlane, execution.endPlane, outputs[index]);
    });
    std::vector<MeshQuad> quads;
    for (const std::vector<MeshQuad>& output : outputs) quads.insert(quads.end(), output.begin(), output.end());
    return quads;
}

MeshPtr VoxelMeshBuilder::GetVoxelObject(bool use32BitInt) {
    try {
        handle.Complete();
        // Once dropped, this snapshot no longer makes the next `Set` on the source grid copy the
        // cells.
        blocks = VoxelData();
        return BuildMesh(use32BitInt);
    } catch (const std::exception& failure) {
        Log::Error("ERROR BUILDING MESH! \n{}", failure.what());
        Dispose();
        return nullptr;
    }
}

MeshPtr VoxelMeshBuilder::BuildMesh(bool use32BitInt) {
    mesh.indexFormat = use32BitInt ? IndexFormat::Bits32 : IndexFormat::Bits16;
    return FinishMesh(std::move(mesh));
}

void VoxelMeshBuilder::Dispose() {
    handle = Job();
    blocks = VoxelData();
    mesh = {};
}

VoxelMeshBuilder::Plan MeshBuilder::PlanWork(const Int3& size) const {
    return {.executions = {{0, 0, size.x + 1}, {1, 0, size.y + 1}, {2, 0, size.z + 1}}};
}

VoxelMeshBuilder::Plan MeshBuilderParallel::PlanWork(const Int3& size) const {
    constexpr std::size_t PlanesInABatch = 64;
    Plan plan{.batchSize = PlanesInABatch};
    for (int axis = 0; axis < GreedyMesher::AxisCount; ++axis) {
        // The outer plane counts too, hence `<=`: a grid of 4/2/3 gives 5 + 3 + 4 = 12 executions.
        for (int plane = 0; plane <= size[axis]; ++plane) plan.executions.push_back({axis, plane, plane + 1});
    }
    return plan;
}

}  // namespace Rubbleyard::Kelmora
