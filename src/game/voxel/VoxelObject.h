#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/voxel/ByteStored.h"
#include "game/voxel/Fragment.h"
#include "game/voxel/VoxelData.h"
#include "game/voxel/VoxelSettings.h"

namespace Rubbleyard::Kelmora {

class VoxelModelFile;
class VoxelSurface;
struct Cutout;
struct FragmentCandidate;

/// The fragments that a hit has released so far. The object goes on filling the same list.
using FragmentList = std::shared_ptr<const std::vector<Ref<Transform>>>;
/// Called after each fragment that a hit releases.
using FragmentCallback = std::function<void(const FragmentList&)>;

/// A voxel model that hits knock fragments out of. Its mesh, collider and body sit on a child that it makes when it is
/// built. Each further model of its file becomes a sibling. Between hits it costs nothing.
class VoxelObject final : public Component, public VoxelSettings {
public:
    enum class BuildState { NotStarted, Building, Built, Failed };

    /// As `overrideMax`: the hit's own range holds.
    static constexpr float NoOverride = -1;

    /// Holds the model and its fragments, in place of the files at `path`.
    std::shared_ptr<const ByteStored> voxelData;
    /// Waits for `StartDrawVoxel`.
    bool notBuildOnStart = false;
    /// Builds every model of the file, or else just `buildModel`.
    bool buildEntire = true;
    int buildModel = 0;
    bool createCollider = true;
    /// No collider and no body, unless it is a building.
    bool meshOnly = false;
    bool scheduleParallel = false;
    /// A building comes loose when less than this share of it is left.
    float realseThreshold = 0.3f;

    // What the build and the hits leave, for others to read.
    Ref<MeshRenderer> meshFiler;
    Ref<RigidBody> ObjectPhysicsBody;
    /// By fragment number, those that were released and still exist.
    std::vector<Ref<Transform>> fragmentsT;
    int initialVoxelCount = 0;
    /// The share that `onDestructionPercentage` reported last.
    float destructionPercentage = 0;
    float last_strength = 0;
    float last_destructionRange = 0;
    Vec3 last_Point;
    Vec3 last_normal;

    void OnStart() override;
    void OnEnable() override;

    /// Builds the object, unless that has been done. `success` runs whenever a new mesh shows, and at once if one does
    /// already. It never runs if the build fails.
    void StartDrawVoxel(std::function<void()> success);
    BuildState State() const { return state; }
    const VoxelData& Data() const { return data; }
    int GetVoxelCount() const { return data.ActiveCount(); }

    /// Knocks out the fragments nearest to `point`: more the greater `strength` is, and none beyond `range`.
    /// A hit that comes while another is being worked out is dropped.
    void AddDestruction(float strength, const Vec3& point, const Vec3& normal, float range);
    void AddDestruction(float strength, const Vec3& point, const Vec3& normal, float overrideMax, float range);
    void AddDestructionWithFragment(float strength, const Vec3& point, const Vec3& normal, float range,
                                    FragmentCallback onFragments);
    /// A hit at the contact, with the strength of the collision's speed times `scale`.
    void OnVoxelCollision(const Collision& collision, float scale, float range);

    /// Lets a frozen building fall, and gives it a shove.
    void RealseFreezee();
    /// Makes a resettable object whole again, and with `removeFragments` clears its debris away.
    void ResetModel(bool removeFragments);
    /// Stops the mesh build that is under way.
    void QuitRecalculation();
    /// Stops the mesh build, the destruction and the collapse that are under way, and with them their jobs.
    void ForceJobDispose();

private:
    struct Hit {
        float strength;
        Vec3 point;
        Vec3 normal;
        float overrideMax = NoOverride;
        FragmentCallback onFragments;
        /// How far from the point a fragment's origin may lie. It goes with the hit, since the shared record that
        /// notes it may be given a sibling's before this hit releases anything.
        float reach = 0;
    };

    // VoxelObject.cpp
    void Build(bool onDemand);
    std::shared_ptr<VoxelModelFile> OpenFile(bool onDemand) const;
    void DrawVoxelFile(VoxelModelFile& file);
    void BuildSubmodel(VoxelModelFile& file, int modelIndex);
    void BuildModel(VoxelModelFile& file, int modelIndex, Layer layer);
    void FinishModel();
    void AddBody(bool frozen = false);
    void ProcessPivot(const Bounds& meshBounds);
    void Recalculate();
    Routine CreateVoxelMesh();
    void ShowSurface(VoxelSurface& finished);
    void SetMeshes(const MeshPtr& visible, const MeshPtr& collision);
    void OnEmptied();
    void OnDesctructionPercentange(const Vec3& position, float strength, float percentage);
    void AddForce();

    // VoxelObjectDestruction.cpp
    void PrecalculateFragments(VoxelModelFile& file, int modelIndex);
    void AttachFragments();
    void ColorFragments();
    void ClearDebris();
    void RecordAndHit(Hit hit, float range);
    void ComputeCollision(Hit hit, float range);
    Routine CreateDestruction(Hit hit);
    std::vector<FragmentCandidate> AttachedFragments() const;
    void ReleaseFragments(std::span<const int> numbers, const Hit& hit);
    SceneObject* ReleaseFragment(int number);
    void FinishDestruction(const Hit& hit);
    std::vector<int> StillActive(std::span<const int> cells) const;
    Cutout TakeOut(std::span<const int> cells);
    /// A root with a body, lined up with the cells of `cutout`. `isDebris`: it is one of many small pieces, which may
    /// rest one by one.
    SceneObject& CreatePiece(std::string name, const Cutout& cutout, bool isDebris) const;

    // VoxelObjectCollapse.cpp
    void StartCollapse();
    Routine Collapse();
    void SplitOffIslands(std::span<const int> sortedVoxels);
    void SplitOffIsland(std::span<const int> group);

    BuildState state = BuildState::NotStarted;
    std::function<void()> OnDrawVoxelCompleted;
    VoxelData data;
    VoxelData dataCopy;
    /// Of `data` as it is now; null from a change until the next mesh build starts.
    std::shared_ptr<VoxelSurface> surface;
    RoutineHandle recalculationI;
    bool needsRecalculation = false;
    bool pivotSet = false;

    std::shared_ptr<const Fragments> fragments;
    /// By fragment number: it has cells, and they are still there.
    std::vector<bool> attached;
    Ref<SceneObject> fragmentParent;
    std::shared_ptr<std::vector<Ref<Transform>>> fragmentOnDestruction;
    bool isCreatingDestruction = false;

    RoutineHandle activeCollapsing;
    bool needsCollapsing = false;
    /// How many voxels there were when they were last known to be in one piece.
    int connectedCount = -1;
};

}  // namespace Rubbleyard::Kelmora
