#pragma once

#include <vector>

#include "engine/async/Job.h"
#include "game/voxel/GreedyMesher.h"

namespace Rubbleyard::Kelmora {

/// Meshes a grid on worker threads, once: start it, poll it, take the mesh. The kinds below differ only in how they
/// split the work, and give the same mesh. Their buffers grow as needed. Dropping a builder waits for its job.
class VoxelMeshBuilder {
public:
    VoxelMeshBuilder() = default;
    VoxelMeshBuilder(VoxelMeshBuilder&&) = delete;
    virtual ~VoxelMeshBuilder() = default;

    /// Starts on the grid as it stands now. With `parallel`, several workers share the executions.
    void StartMeshDrawing(const VoxelData& chunk, bool parallel = false);
    bool IsCompleted() const { return handle.IsCompleted(); }
    /// Waits for the job. A mesh too large for 16-bit indices gets 32-bit ones anyway. A failure is logged, and gives
    /// null.
    MeshPtr GetVoxelObject(bool use32BitInt);
    /// Waits for the job and frees what the builder holds.
    void Dispose();

protected:
    /// One piece of the work: some planes across one axis.
    struct Execution {
        int axis;
        int firstPlane;
        int endPlane;
    };

    struct Plan {
        /// In the order of the mesh. With none, the whole grid is meshed in one go.
        std::vector<Execution> executions;
        std::size_t batchSize = 1;
    };

private:
    virtual Plan PlanWork(const Int3& size) const = 0;
    static std::vector<MeshQuad> Run(const GreedyMesher& mesher, const Plan& plan, bool parallel);
    MeshPtr BuildMesh(bool use32BitInt);

    VoxelData blocks;
    Mesh mesh;
    Job handle;
};

/// One execution for each axis.
class MeshBuilder final : public VoxelMeshBuilder {
    Plan PlanWork(const Int3& size) const override;
};

/// One execution for each plane.
class MeshBuilderParallel final : public VoxelMeshBuilder {
    Plan PlanWork(const Int3& size) const override;
};

/// A single execution.
class MeshBuilderSafe final : public VoxelMeshBuilder {
    Plan PlanWork(const Int3& /*size*/) const override { return {}; }
};

}  // namespace Rubbleyard::Kelmora
