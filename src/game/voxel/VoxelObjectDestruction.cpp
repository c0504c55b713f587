/*
 * Turns hits on a voxel object into loose debris, and undoes the damage on a reset. A hit passes
 * the checks in `ComputeCollision`, then a routine picks the nearest attached fragments, cuts
 * their cells out of `data` and gives them bodies. `FinishDestruction` then reports the hit, has
 * the mesh remade and starts the search for islands. `attached` tells which fragments can still be
 * picked, and `isCreatingDestruction` turns further hits away and holds the collapse back
 * meanwhile. Whatever changes `data` also drops `surface`, which would otherwise show the old
 * cells.
 */
#include "engine/base/Log.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Random.h"
#include "game/voxel/FragmentBuilder.h"
#include "game/voxel/FragmentSplit.h"
#include "game/voxel/VoxelLibrary.h"
#include "game/voxel/VoxelObject.h"
#include "game/voxel/VoxelPiece.h"

namespace Rubbleyard::Kelmora {
namespace {

constexpr int ShortestDebrisLife = 5;
constexpr int LongestDebrisLife = 9;

/// Holds a flag up for as long as a routine lasts, however that ends.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& target) : flag(target) { flag = true; }
    ~RaisedFlag() { flag = false; }
    // Declaring this rules out copies as well, so one hit lowers the flag just once, at its end.
    RaisedFlag(RaisedFlag&&) = delete;

private:
    bool& flag;
};

std::string Describe(const Vec3& v) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
}

/// Sends a fragment out of the surface that was hit, fanning away from the hit and tumbling.
void Scatter(RigidBody& fragment, const Vec3& point, const Vec3& normal, float speed) {
    constexpr float Fanning = 0.35f;
    constexpr float SpinPerSpeed = 1.5f;
    // Keeps the part of the offset that runs along the surface, so fragments fan out sideways from
    // the hit.
    const Vec3 away = Normalized(ProjectOnPlane(fragment.WorldCenterOfMass() - point, normal));
    // With the normal straight up, a speed of 2 and `away` to one side, this gives 0.7 sideways
    // and 2.7 up.
    fragment.SetVelocity((Normalized(normal) + (away + Axis::Up) * Fanning) * speed);
    fragment.SetAngularVelocity(Cross(normal, away) * speed * SpinPerSpeed);
}

}  // namespace

// Takes the fragments from `voxelData` if that is set, or else from the package. If there are none
// it splits the grid here, with random results that can differ from run to run.
void VoxelObject::PrecalculateFragments(VoxelModelFile& file, int modelIndex) {
    fragments = voxelData ? file.StoredFragments(modelIndex, *voxelData) : file.PackedFragments(modelIndex, path);
    if (!fragments) {
        Log::Warning("No Fragment File found, consider precaulculating Fragments in the Editor");
        fragments = std::make_shared<const Fragments>(SplitIntoFragments(
            file.Grid(modelIndex), destructionPFS->fragSphereRadiusMin, destructionPFS->fragSphereRadiusMax, Random()));
    }
    // `ReleaseFragment` writes to this list by fragment number, so it needs a place for each.
    fragmentsT.resize(fragments->size());
    AttachFragments();
}

void VoxelObject::AttachFragments() {
    attached.clear();
    // Empty fragments get an entry too, as the index must remain the fragment number.
    for (const Fragment& fragment : *fragments) attached.push_back(!fragment.cells.empty());
}

void VoxelObject::ColorFragments() {
    for (const Fragment& fragment : *fragments) {
        if (fragment.cells.empty()) continue;
        const auto shade = data.ShadeFor(Color32::From({Random().Real(), Random().Real(), Random().Real()}));
        // Painting a cell that is already empty would fill it again, hence the filter.
        for (const int index : StillActive(fragment.cells)) data.Set(index, shade);
    }
    surface.reset();
}

void VoxelObject::AddDestruction(float strength, const Vec3& point, const Vec3& normal, float range) {
    RecordAndHit({strength, point, normal}, range);
}

// `overrideMax` replaces `range` as the reach of the hit, while `range` is still what gets
// recorded.
void VoxelObject::AddDestruction(float strength, const Vec3& point, const Vec3& normal, float overrideMax,
                                 float range) {
    RecordAndHit({strength, point, normal, overrideMax}, range);
}

void VoxelObject::AddDestructionWithFragment(float strength, const Vec3& point, const Vec3& normal, float range,
                                             FragmentCallback onFragments) {
    RecordAndHit({strength, point, normal, NoOverride, std::move(onFragments)}, range);
}

// Goes past `RecordAndHit`, so the `last_` fields keep the values of the last direct hit. A
// relative speed of 4 with a `scale` of 0.5 makes a strength of 2.
void VoxelObject::OnVoxelCollision(const Collision& collision, float scale, float range) {
    ComputeCollision({Length(collision.relativeVelocity) * scale, collision.point, collision.normal}, range);
}

// Records the hit first, so the fields also show hits that are then dropped.
void VoxelObject::RecordAndHit(Hit hit, float range) {
    last_strength = hit.strength;
    last_Point = hit.point;
    last_normal = hit.normal;
    last_destructionRange = range;
    ComputeCollision(std::move(hit), range);
}

void VoxelObject::ComputeCollision(Hit hit, float range) {
    if (!destructible || !meshFiler) return;
    // Written ahead of the strength check, so even a hit too weak to do damage leaves its range in
    // the shared record.
    destructionGS->maxVoxelDistance = range;
    hit.reach = hit.overrideMax == NoOverride ? range : hit.overrideMax;
    if (debug) {
        Log::Info("Destruction entering with strength: {}, point: {}, normal: {}, overrideMax: {}", hit.strength,
                  Describe(hit.point), Describe(hit.normal), hit.overrideMax);
    }
    // A strength equal to the minimum is not enough.
    if (hit.strength > DestructionGeneralSettings::minCollisionMag && !isCreatingDestruction) {
        StartRoutine(CreateDestruction(std::move(hit)));
    }
}

Routine VoxelObject::CreateDestruction(Hit hit) {
    const RaisedFlag running(isCreatingDestruction);
    if (hit.onFragments) {
        if (!fragmentOnDestruction) fragmentOnDestruction = std::make_shared<std::vector<Ref<Transform>>>();
        // The list is reused, so a listener that kept it from an earlier hit sees it emptied and
        // filled anew.
        fragmentOnDestruction->clear();
    }
    const float meanRadius = (destructionPFS->fragSphereRadiusMax + destructionPFS->fragSphereRadiusMin) * 0.5f;
    // With the default settings a strength of 1 gives 30 / 3.5, about 8.6, so at most 8 fragments.
    // A strength of 0.11 gives about 0.94 and frees none, yet the hit is still reported below.
    const float removalCount = hit.strength * destructionGS->collisionStrength / meanRadius;
    if (removalCount >= 1) {
        // The limit is applied while the number is still a float, so a huge strength cannot
        // overflow the cast.
        const auto count = static_cast<std::size_t>(std::min(removalCount, static_cast<float>(attached.size())));
        FragmentBuilder fragmentBuilder(AttachedFragments(), count, hit.point);
        if (delayRecalculation) co_await NextFrame();
        ReleaseFragments(fragmentBuilder.GetFragments(), hit);
    }
    FinishDestruction(hit);
}

std::vector<FragmentCandidate> VoxelObject::AttachedFragments() const {
    // Hit points are in world space, and the mesh child may have moved on its own body, so origins
    // go through its transform.
    const Transform& grid = meshFiler->GetTransform();
    std::vector<FragmentCandidate> candidates;
    candidates.reserve(attached.size());
    for (int number = 0; number < std::ssize(attached); ++number) {
        if (attached[number]) candidates.push_back({number, grid.PointToWorld((*fragments)[number].origin)});
    }
    return candidates;
}

void VoxelObject::ReleaseFragments(std::span<const int> numbers, const Hit& hit) {
    for (const int number : numbers) {
        const Vec3 origin = meshFiler->GetTransform().PointToWorld((*fragments)[number].origin);
        // Fragments out of reach still use up places in the count, so a hit may free fewer than it
        // was allowed. With a reach of 3, one that is 4 away fails, as 16 > 9.
        if (DistanceSquared(origin, hit.point) > hit.reach * hit.reach) continue;
        SceneObject* debris = ReleaseFragment(number);
        if (!debris) continue;
        if (debrisSpeed > 0) Scatter(debris->Require<RigidBody>(), hit.point, hit.normal, debrisSpeed);
        if (!hit.onFragments) continue;
        fragmentOnDestruction->emplace_back(debris->GetTransform());
        hit.onFragments(fragmentOnDestruction);
    }
}

SceneObject* VoxelObject::ReleaseFragment(int number) {
    // Cleared even if no cells turn out to be left, so that the number is not picked again.
    attached[number] = false;
    // An island may have carried some of its cells away.
    std::vector<int> cells = StillActive((*fragments)[number].cells);
    if (cells.empty()) return nullptr;

    // Must come before `cells` is moved into the component below.
    const Cutout cutout = TakeOut(cells);
    SceneObject& debris = CreatePiece(fmt::format("{} Fragment {}", Object().Name(), number), cutout, true);
    debris.Add<VoxelFragment>().BuildObject(cutout.grid, std::move(cells), material, *this);
    debris.DestroyAfterRealTime(static_cast<float>(Random().Int(ShortestDebrisLife, LongestDebrisLife)));
    fragmentsT[number] = debris.GetTransform();
    return &debris;
}

void VoxelObject::FinishDestruction(const Hit& hit) {
    // `connectedCount` starts at -1, which no count equals, so the first destruction asks for a
    // check.
    if (collapse && GetVoxelCount() != connectedCount) needsCollapsing = true;
    // Ahead of the listeners, so that one which hides the object or fails cannot leave the old mesh up for good.
    needsRecalculation = true;
    if (destroyDestructionPercentage) {
        // With 700 of 1000 voxels left this is 0.7. The lower bound of 1 avoids a division by
        // zero.
        destructionPercentage =
            static_cast<float>(GetVoxelCount()) / static_cast<float>(std::max(initialVoxelCount, 1));
        onDestructionPercentage.Raise(hit.point, hit.strength, destructionPercentage);
    } else {
        onDestruction.Raise(hit.point, hit.strength);
    }
    if (!ObjectPhysicsBody && destructionGS->physicsOnCollision) AddBody();
    Recalculate();
    // The flag is still raised here, but `Collapse` waits a frame before it looks at it.
    StartCollapse();
}

std::vector<int> VoxelObject::StillActive(std::span<const int> cells) const {
    std::vector<int> active(cells.begin(), cells.end());
    std::erase_if(active, [this](int index) { return !data.IsActive(index); });
    return active;
}

Cutout VoxelObject::TakeOut(std::span<const int> cells) {
    // The copy has to be made before the cells are emptied, or their shades would be lost.
    Cutout cutout = Cutout::Of(data, cells);
    surface.reset();
    for (const int index : cells) data.Set(index, VoxelData::Empty);
    return cutout;
}

SceneObject& VoxelObject::CreatePiece(std::string name, const Cutout& cutout, bool isDebris) const {
    // The mesh child may have been moved and turned by its own body, so the piece lines up with that.
    const Transform& grid = meshFiler->GetTransform();
    // The inverse takes out the turn that `AddModel` gives the piece's own child again, so the
    // cells end up just where they were.
    SceneObject& piece = SceneObject::Create(std::move(name), grid.PointToWorld(cutout.origin),
                                             grid.Rotation() * GridToScene().Inverse());
    piece.GetTransform().SetLocalScale(GetTransform().Scale());
    // With a `totalMass` of 10 and a grid of 1000 cells, a piece of 50 voxels weighs 0.5.
    piece.Add<RigidBody>(RigidBodyDesc{
        .mass = totalMass / static_cast<float>(data.CellCount()) * static_cast<float>(cutout.grid.ActiveCount()),
        .drag = drag,
        .angularDrag = angularDrag,
        .interpolation = interpolation,
        // Debris comes to rest in heaps, and a heap that settles piece by piece costs only what still moves. An island
        // is large enough to stay awake as long as what it leans on.
        .restsAlone = isDebris,
    });
    return piece;
}

void VoxelObject::ResetModel(bool removeFragments) {
    if (!isResetable) {
        Log::Warning(
            "You can not reset a Voxel Object that is not set to be resetable. Make sure to check the resetable bool!");
        return;
    }
    if (!meshFiler) return;
    // Stops the running routines first, as they could otherwise go on cutting cells out of the
    // restored data.
    ForceJobDispose();
    destructionPercentage = 0;
    destructible = true;
    data = dataCopy;
    surface.reset();
    // Forgets the old count, so that the next destruction has the connections checked afresh.
    connectedCount = -1;
    if (fragments) AttachFragments();
    if (removeFragments) ClearDebris();
    Recalculate();
}

void VoxelObject::ClearDebris() {
    if (destructionType == DestructionType::PreCalculatedFragments) {
        for (VoxelFragment* debris : FindComponents<VoxelFragment>()) {
            // The search also finds debris of other voxel objects, which must be left alone.
            if (debris->voxOrigin.Get() != this) continue;
            debris->Object().SetParent(fragmentParent.Get());
            debris->ResetFrag();
        }
    } else if (destructionType == DestructionType::FragmentationRemoval) {
        for (VoxelStruct* island : FindComponents<VoxelStruct>()) {
            if (island->voxOrigin.Get() == this) island->Object().Root().Destroy();
        }
    }
}

}  // namespace Rubbleyard::Kelmora
