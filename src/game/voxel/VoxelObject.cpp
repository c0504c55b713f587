/*
 * Builds the scene objects that show a voxel model and renews their mesh. `Build` runs once: it
 * opens the file, takes the grid and surface of one model or of each, adds a child with its
 * renderer, collider and body, and ends in `Recalculate`. The routine started there waits for the
 * surface, then shows it or treats the object as emptied. `state` tells how far this got, and
 * `needsRecalculation` lets `OnEnable` restart a routine that was ended early. A frozen building
 * is released once enough of it is destroyed.
 */
#include "game/voxel/VoxelObject.h"

#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"
#include "game/voxel/ByteController.h"
#include "game/voxel/VoxelCollider.h"
#include "game/voxel/VoxelLibrary.h"
#include "game/voxel/VoxelPiece.h"
#include "game/voxel/VoxelSurface.h"

namespace Rubbleyard::Kelmora {
namespace {

constexpr Vec3 MeshChildOffset{-0.5f, 0.5f, 0.5f};
constexpr float ShoveDelay = 0.1f;
constexpr float ShoveAcceleration = 1000;

}  // namespace

void VoxelObject::OnStart() {
    if (!notBuildOnStart) Build(false);
}

void VoxelObject::OnEnable() {
    // Hiding the object ended its routines.
    if (needsRecalculation && !recalculationI.IsRunning()) Recalculate();
    StartCollapse();
}

// On an object already built the callback runs at once, and `Build` then returns. It stays
// registered, so it runs again after each later mesh; a failed build does not call it.
void VoxelObject::StartDrawVoxel(std::function<void()> success) {
    OnDrawVoxelCompleted = std::move(success);
    if (state == BuildState::Built && OnDrawVoxelCompleted) OnDrawVoxelCompleted();
    Build(true);
}

void VoxelObject::Build(bool onDemand) {
    // A failed build is not tried again either, since its state has left `NotStarted`.
    if (state != BuildState::NotStarted) return;
    if (meshOnly) createCollider = false;
    // Until a model gets as far as its mesh.
    state = BuildState::Failed;
    try {
        if (const std::shared_ptr<VoxelModelFile> file = OpenFile(onDemand)) DrawVoxelFile(*file);
    } catch (const VoxError& error) {
        Log::Warning("{} (in {})", error.what(), voxelData ? "the stored model of " + Object().Name() : path);
    }
}

std::shared_ptr<VoxelModelFile> VoxelObject::OpenFile(bool onDemand) const {
    if (voxelData) return Use<VoxelLibrary>().Stored(voxelData);
    if (onDemand && ByteController::Exists()) {
        const auto& cache = ByteController::Instance()->keyValuePairs;
        // A file from this cache does not enter the library, so each object that uses it parses
        // its own.
        if (cache.contains(path)) return std::make_shared<VoxelModelFile>(cache.at(path));
    }
    std::shared_ptr<VoxelModelFile> file = Use<VoxelLibrary>().Packed(path);
    if (!file) Log::Warning("File with path {0} not found! \n Checked path: {0}", path);
    if (file && debug) Log::Info("Reading Model...");
    return file;
}

void VoxelObject::DrawVoxelFile(VoxelModelFile& file) {
    if (!buildEntire) {
        // An index out of range builds nothing and leaves the state at `Failed`.
        if (buildModel >= 0 && buildModel < file.ModelCount()) BuildModel(file, buildModel, Object().GetLayer());
        return;
    }
    file.CheckTotalSize();
    for (int index = 0; index < file.ModelCount(); ++index) {
        if (debug) Log::Info("Drawing Model {}...", index);
        if (index == 0) {
            BuildModel(file, index, Object().GetLayer());
        } else {
            BuildSubmodel(file, index);
        }
    }
}

void VoxelObject::BuildSubmodel(VoxelModelFile& file, int modelIndex) {
    SceneObject& object = SceneObject::Create(fmt::format("{} submodel {}", Object().Name(), modelIndex + 1),
                                              GetTransform().Position(), GetTransform().Rotation());
    // The submodel becomes a sibling, so it does not move with this object.
    object.SetParent(Object().Parent());
    auto& submodel = object.Add<VoxelObject>();
    // Assigning through the base copies the settings and nothing that `VoxelObject` itself adds.
    static_cast<VoxelSettings&>(submodel) = *this;
    submodel.notBuildOnStart = true;
    try {
        submodel.BuildModel(file, modelIndex, Object().GetLayer());
    } catch (const VoxError&) {
        // Only the submodel that failed is removed. The error goes on to `Build`, which logs it,
        // and the models built before remain.
        object.Destroy();
        throw;
    }
}

void VoxelObject::BuildModel(VoxelModelFile& file, int modelIndex, Layer layer) {
    // What bad data can stop comes first, so that it leaves nothing half made.
    const VoxelData& grid = file.Grid(modelIndex);
    if (debug) Log::Info("Read Model Dimensions: {}/{}/{}", grid.Size().x, grid.Size().y, grid.Size().z);
    if (destructible && destructionType == DestructionType::PreCalculatedFragments) {
        PrecalculateFragments(file, modelIndex);
    }
    data = grid;
    if (isResetable) dataCopy = grid;
    initialVoxelCount = GetVoxelCount();
    // Undamaged objects share this surface. It is set before `FinishModel`, so the first routine
    // finds it and makes none of its own.
    surface = file.Surface(modelIndex, use32BitInt);

    GetTransform().SetLocalScale(Vec3(objectScale));
    SceneObject& child = Object().AddChild(fmt::format("VoxelModel {}", modelIndex), MeshChildOffset, GridToScene());
    child.SetLayer(layer);
    meshFiler = child.Add<MeshRenderer>(nullptr, material);
    meshFiler->shadowCasting = ShadowCasting::TwoSided;
    if (fragments) fragmentParent = child.AddChild("FragmentParent");
    if (fragments && debug) ColorFragments();
    FinishModel();
}

void VoxelObject::FinishModel() {
    if (debug) Log::Info("Creating Mesh...");
    if (isBuilding) onDestructionPercentage.Add(*this, &VoxelObject::OnDesctructionPercentange);
    if (isBuilding || !meshOnly) {
        SceneObject& child = meshFiler->Object();
        // The collider starts without a mesh and gets one from `SetMeshes`. It must exist before
        // `AddBody`, which adjusts its convexity.
        if (createCollider || startWithPhysics) child.Add<MeshCollider>(nullptr, useConvexCollider && !isBuilding);
        if (addVoxelCollider) {
            auto& hitEntry = child.Add<VoxelCollider>();
            hitEntry.m_VoxObject = this;
            hitEntry.collisionScale = collisionScale;
        }
        if (startWithPhysics) AddBody(isBuilding);
    }
    // Set before the routine starts, because the routine reads this state and replaces it.
    state = BuildState::Building;
    Recalculate();
}

void VoxelObject::AddBody(bool frozen) {
    // This overrides `useConvexCollider`: a body free to move gets a convex shape, and a frozen
    // one keeps the exact shape.
    if (auto* collider = meshFiler->Get<MeshCollider>()) collider->SetConvex(!frozen);
    ObjectPhysicsBody = meshFiler->Object().Add<RigidBody>(RigidBodyDesc{
        .mass = totalMass,
        .drag = drag,
        .angularDrag = angularDrag,
        .kinematic = frozen,
        .constraints = frozen ? Constraints::FreezeAll : constraints,
        .interpolation = interpolation,
        .collisionMode = collisionMode,
    });
}

void VoxelObject::Recalculate() {
    QuitRecalculation();
    needsRecalculation = true;
    recalculationI = StartRoutine(CreateVoxelMesh());
}

void VoxelObject::QuitRecalculation() {
    recalculationI.Stop();
}

void VoxelObject::ForceJobDispose() {
    // Each job belongs to the routine that reads it.
    StopRoutines();
    // `needsRecalculation` is left alone, so a mesh given up here is started again by the next
    // `OnEnable`.
    needsCollapsing = false;
}

Routine VoxelObject::CreateVoxelMesh() {
    // A surface that is still set is shown as it is. After a change to `data`, `surface` must be
    // reset before `Recalculate`, or the old mesh stays.
    if (!surface) {
        surface = std::make_shared<VoxelSurface>(data, VoxelSurfaceDesc{generationType, scheduleParallel, use32BitInt});
    }
    // This copy keeps the surface alive across the waits, even if `surface` is replaced meanwhile.
    const std::shared_ptr<VoxelSurface> awaited = surface;
    for (int frame = 0; frame < loadingTime && !awaited->IsCompleted(); ++frame) co_await NextFrame();
    // Cleared only after the wait, so that a routine ended during it still counts as owed.
    needsRecalculation = false;
    if (awaited->Visible()) {
        ShowSurface(*awaited);
    } else {
        OnEmptied();
    }
}

void VoxelObject::ShowSurface(VoxelSurface& finished) {
    const Mesh& mesh = *finished.Visible();
    ProcessPivot(mesh.bounds);
    SetMeshes(finished.Visible(), finished.ForCollision());
    if (debug) {
        Log::Info("Finished Building Mesh: verts {}, triangles {}, uvs {}, color {}", mesh.positions.size(),
                  mesh.indices.size(), mesh.uvs.size(), mesh.colors.size());
    }
    state = BuildState::Built;
    if (OnDrawVoxelCompleted) OnDrawVoxelCompleted();
}

void VoxelObject::SetMeshes(const MeshPtr& visible, const MeshPtr& collision) {
    // The new mesh is stored and the old one compared. If they are the same, the collider is left
    // as it is and gets no needless update.
    if (std::exchange(meshFiler->mesh, visible) == visible) return;
    if (auto* collider = meshFiler->Get<MeshCollider>()) collider->SetMesh(collision);
}

void VoxelObject::OnEmptied() {
    // An object that never had a mesh counts as failed, while one emptied later stays `Built`.
    if (state == BuildState::Building) state = BuildState::Failed;
    // Raised before the object is destroyed or loses its meshes, so listeners still find it whole.
    onFullyDestructed.Raise();
    ForceJobDispose();
    if (destroyWhenFullyDestroyed) {
        Object().Destroy();
    } else {
        destructible = false;
        SetMeshes(nullptr, nullptr);
    }
}

void VoxelObject::ProcessPivot(const Bounds& meshBounds) {
    // Only the first mesh places the pivot. Later damage can shrink the bounds, and the model
    // would otherwise jump.
    if (std::exchange(pivotSet, true) || pivotType == PivotType::Standard) return;
    const Vec3 pivot = pivotType == PivotType::Center ? meshBounds.Center() : meshBounds.min;
    // Cancels the turned pivot, so that this point of the mesh comes to lie on the object's
    // origin. It replaces `MeshChildOffset`.
    meshFiler->GetTransform().SetLocalPosition(-(GridToScene() * pivot));
}

void VoxelObject::OnDesctructionPercentange(const Vec3& /*position*/, float /*strength*/, float percentage) {
    if (percentage < realseThreshold) RealseFreezee();
}

void VoxelObject::RealseFreezee() {
    // After the first release the body is no longer kinematic, so further damage below the
    // threshold changes nothing and adds no second shove.
    if (!isBuilding || !ObjectPhysicsBody || !ObjectPhysicsBody->IsKinematic()) return;
    ObjectPhysicsBody->SetKinematic(false);
    ObjectPhysicsBody->SetConstraints(Constraints::None);
    ObjectPhysicsBody->Require<MeshCollider>().SetConvex(true);
    CallLater(&VoxelObject::AddForce, ShoveDelay);
}

void VoxelObject::AddForce() {
    // The body may have gone during the delay.
    if (!ObjectPhysicsBody) return;
    const Vec3 direction{Random().Int(-1, 0), Random().Int(-1, 0), Random().Int(-1, 0)};
    // Scaling by mass gives light and heavy bodies the same acceleration: a mass of 5 gets a force
    // of 5000 for each unit of direction. Applied away from the centre of mass, it also makes the
    // body spin.
    ObjectPhysicsBody->AddForceAt(direction * (ObjectPhysicsBody->Mass() * ShoveAcceleration), last_Point);
}

}  // namespace Rubbleyard::Kelmora
