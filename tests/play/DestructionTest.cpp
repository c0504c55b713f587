/*
 * Plays the town scene with scripted fingers and checks what shots do to voxel buildings: which
 * cells leave them, how the pieces fall, lie and stop rockets, and when a building itself comes
 * loose. The tests with weapons start in front of a named building, aim at a cell that is still
 * there, fire, and compare positions or voxel counts with those taken beforehand. The free helpers
 * find and measure pieces or follow a rocket to its end. Aiming comes before firing, and later
 * rocket shots first wait for `IsLoaded`.
 */
#include <functional>
#include <set>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/Layers.h"
#include "game/voxel/VoxelPiece.h"
#include "game/weapons/GunController.h"
#include "game/weapons/explosives/ExploisionObject.h"
#include "play/PlayTest.h"
#include "play/TownSights.h"

namespace Rubbleyard::Kelmora {
namespace {

using Destruction = PlayTest;

// Needs a mesh renderer somewhere in the piece's tree. `LargeIslandOf`, which looks at arbitrary
// root objects, tests for one before it calls this.
Bounds BoundsOf(const SceneObject& piece) {
    return Ref(piece.GetInTree<MeshRenderer>())->WorldBounds();
}

/// An island that is at least a metre high, or null.
SceneObject* LargeIslandOf(std::string_view model) {
    // Only root objects are searched, so a piece still parented to its building is not found. The
    // order of the conditions matters: the height can be read only once the renderer is known to
    // exist.
    const auto island = std::ranges::find_if(RootObjects(), [&](const SceneObject* root) {
        return root->Name() == std::string(model) + " Fragment Collapsed" && root->GetInTree<MeshRenderer>() &&
               BoundsOf(*root).Size().y > 1;
    });
    return island != RootObjects().end() ? *island : nullptr;
}

// Works only for weapons that have a `GunController`. The tests poll it, as a tap on "Attack" is
// meant to count as one shot.
bool IsLoaded(const WeaponController& gun) {
    return gun.Require<GunController>().IsArmorReady();
}

TEST_F(Destruction, TheTownIsBuiltBehindItsProgressScreen) {
    Start({.scene = Scenes::Town});
    // Both conditions together catch the town half done: the progress text is still up while the
    // bank already has its mesh, so the screenshot shows something being built. "Spawn" must not
    // be open to a tap at that moment.
    WaitUntil([] { return ShowsText("LOADING ..") && PieceNamed("Bank").meshFiler; });
    EXPECT_FALSE(CanTap("Spawn"));
    Screenshot("destruction-building-up");
    WaitFor("Spawn");

    // A set keeps each level once, so its size reaches `MaterialLevelCount` only if the town has
    // at least one object of every level.
    std::set<MaterialLevel> levels;
    for (const VoxelObject* voxels : FindComponents<VoxelObject>()) {
        EXPECT_EQ(voxels->State(), VoxelObject::BuildState::Built) << voxels->Object().Name();
        EXPECT_EQ(voxels->GetVoxelCount(), voxels->initialVoxelCount) << voxels->Object().Name();
        levels.insert(voxels->objectLevel);
    }
    EXPECT_EQ(levels.size(), MaterialLevelCount);
}

TEST_F(Destruction, DebrisFillsItsHoleAndThenFallsAndVanishes) {
    StartPlaying(InFrontOf("Hotel", 3));
    VoxelObject& hotel = PieceNamed("Hotel");
    // Kept by value as the state before the first shot. Each later check sets it against what
    // `hotel.Data()` says after the hit.
    const VoxelData whole = hotel.Data();
    Equip("Plasma rifle");
    LookAt(CellNearest(hotel, Feet() + Vec3(2, 4.5f, 0)));
    Screenshot("destruction-1-whole");
    FingerDown("Attack");
    // The finger stays down, and the wait ends at the first check that finds a cell gone, so the
    // debris is examined before it has had time to fall.
    WaitUntil([&] { return hotel.GetVoxelCount() < whole.ActiveCount(); });

    // These references turn null when their objects are destroyed, which is how the end of the
    // test sees that the debris has vanished.
    std::vector<Ref<SceneObject>> debris;
    int cellsInDebris = 0;
    for (const VoxelFragment* piece : FindComponents<VoxelFragment>()) {
        debris.emplace_back(piece->Object());
        cellsInDebris += static_cast<int>(piece->fragment.size());
        const Bounds bounds = BoundsOf(piece->Object());
        std::vector<Vec3> hole;
        for (const int index : piece->fragment) {
            // A fragment lists its cells by their index in the hotel's own grid, so the same index
            // can be looked up before and after: filled then, empty now.
            EXPECT_TRUE(whole.IsActive(index) && !hotel.Data().IsActive(index));
            hole.push_back(hotel.meshFiler->GetTransform().PointToWorld(To3D(index, whole.Size())));
        }
        // `hole` holds cell centres, while the mesh reaches to the cells' outer faces, hence half
        // a cell more on each side. With cells of 0.5, centres from 0 to 1 belong to a mesh from
        // -0.25 to 1.25.
        EXPECT_THAT(bounds.min, IsNear(Bounds::Around(hole).min - hotel.objectScale / 2, 0.01f));
        EXPECT_THAT(bounds.max, IsNear(Bounds::Around(hole).max + hotel.objectScale / 2, 0.01f));
    }
    // No cell may get lost or be counted twice: if the hotel is 12 cells short, the fragments'
    // lists must add up to 12.
    EXPECT_EQ(cellsInDebris, whole.ActiveCount() - hotel.GetVoxelCount());
    // Reads every piece, so it may be called only while all of them still exist, and there must be
    // at least one to divide by.
    const auto meanHeight = [&] {
        float sum = 0;
        for (const auto& piece : debris) sum += BoundsOf(*piece).Center().y;
        return sum / static_cast<float>(debris.size());
    };
    const float height = meanHeight();
    FingerUp();
    Wait(0.35f);
    Screenshot("destruction-2-debris");

    Wait(4.5f);
    // This has to be measured before the pieces vanish. The wait after it then gives them 4.3
    // seconds more to be gone, all of them.
    EXPECT_LT(meanHeight(), height - 0.5f);
    WaitUntil([&] { return std::ranges::count(debris, nullptr) == std::ssize(debris); }, 4.3f);
    Screenshot("destruction-3-hole");
}

// It sinks into its cut, onto the rubble that the shots knocked out, which is as solid as the rest.
TEST_F(Destruction, AChimneyThatIsShotThroughDrops) {
    StartPlaying(InFrontOf("Factory", 11));
    VoxelObject& factory = PieceNamed("Factory");
    // Taken before the first shot, this stays the mark for the aim and for both height checks,
    // even after the chimney has left the factory.
    const Vec3 top = std::ranges::max(CellsLeftOf(factory), {}, [](const Vec3& cell) { return cell.y; });
    const WeaponController& gun = Equip("Plasma rifle");
    // Each round aims anew, because the shot before may have removed the cell that was aimed at.
    // The pause at the end lets the shot take effect before the loop looks for an island again,
    // and the assertion ends the test if 30 shots cut nothing off.
    for (int shot = 0; !LargeIslandOf("Factory"); ++shot) {
        ASSERT_LT(shot, 30);
        LookAt(CellNearest(factory, top + Axis::Down * 3.5f));
        WaitUntil([&] { return IsLoaded(gun); });
        Tap("Attack");
        Wait(0.4f);
    }

    const Ref island = LargeIslandOf("Factory");
    // Right after the cut the island still reaches about the old top, while the factory has no
    // cell left within a metre of it. So the top now belongs to the island, and its later drop is
    // not just a loss of cells.
    EXPECT_GT(BoundsOf(*island).max.y, top.y - 1);
    EXPECT_GT(Distance(CellNearest(factory, top), top), 1);
    Screenshot("destruction-cut-off");
    Wait(1.5f);
    EXPECT_LT(BoundsOf(*island).max.y, top.y - 0.5f);
    Screenshot("destruction-dropped");
}

/// What lies right below the middle of `piece`, if anything within half a metre: the ray starts inside the piece,
/// which it therefore passes over.
const Collider* UnderneathOf(const SceneObject& piece) {
    // `Limb` is included so that a person counts as support, just as ground and rubble do. The
    // caller tells them apart by the collider it gets.
    constexpr LayerMask Solid{Layers::Default, Layers::Ground, Layers::Limb};
    const auto hit = Physics::Raycast(Ray(BoundsOf(piece).Center(), Axis::Down), 0.5f, Solid);
    return hit ? hit->collider : nullptr;
}

// A collider without a body, or with a body that is no fragment, is not debris, so a piece resting
// on plain ground does not count towards a heap.
bool IsDebris(const Collider& collider) {
    const RigidBody* body = collider.AttachedBody();
    return body && body->Get<VoxelFragment>();
}

/// Fires and follows the rocket until it goes off, and returns where it did.
Vec3 FireRocket(PlayerDriver& player) {
    // The finger is held until the rocket exists, which must be within half a second, and lifted
    // at once so that no second one follows.
    player.FingerDown("Attack");
    player.WaitUntil([] { return !FindComponents<ExploisionBullet>().empty(); }, 0.5f);
    player.FingerUp();
    const Ref rocket = FindComponents<ExploisionBullet>().front()->Object();
    Vec3 last = rocket->GetTransform().Position();
    player.WaitUntil([&] {
        // The rocket's position can't be read once it is gone, so each check stores it while the
        // reference still holds. The last stored value is what gets returned.
        if (rocket) last = rocket->GetTransform().Position();
        return !rocket;
    });
    return last;
}

TEST_F(Destruction, RubbleLandsOnRubbleAndOnAPersonAndStopsARocket) {
    StartPlaying(InFrontOf("Hotel", 6));
    const VoxelObject& hotel = PieceNamed("Hotel");
    const Vec3 wallFoot = CellNearest(hotel, Feet() + Axis::Up * 0.5f);
    // Four fifths of the way to the wall: with the wall 6 metres off, that is 4.8 metres from the
    // player, close enough to the wall for rubble to come down on him.
    const RagdollDrag& victim = SpawnCharacter("Chef", Lerp(Feet(), wallFoot, 0.8f) + Axis::Down * wallFoot.y);
    const WeaponController& launcher = Equip("Rocket launcher", Ahead(2, -1.5f));
    LookAt(victim.GetTransform().Position());
    Tap("Attack");
    WaitUntil([&] { return !victim.isAlive; }, 3);
    Wait(1.5f);

    const Vec3 body = CenterOf(victim.Object());
    LookAt(CellNearest(hotel, body + Axis::Up * 4.5f));
    WaitUntil([&] { return IsLoaded(launcher); });
    Tap("Attack");
    // Pieces land and vanish at different times, so no single frame needs to show them all. The
    // counts start afresh in each frame, and only the highest of each kind is kept.
    int mostOnRubble = 0;
    int mostOnPeople = 0;
    for (int frame = 0; frame < 3 * FramesPerSecond; ++frame) {
        RunFrames();
        int onRubble = 0;
        int onPeople = 0;
        for (const VoxelFragment* piece : FindComponents<VoxelFragment>()) {
            const Collider* below = UnderneathOf(piece->Object());
            onRubble += below && IsDebris(*below);
            onPeople += below && below->Object().GetLayer() == Layers::Limb;
        }
        mostOnRubble = std::max(mostOnRubble, onRubble);
        mostOnPeople = std::max(mostOnPeople, onPeople);
        if (frame == FramesPerSecond / 2) Screenshot("destruction-rubble-falls");
    }
    LookAt(body);
    Screenshot("destruction-rubble-lies");
    EXPECT_GT(mostOnRubble, 2) << "a heap";
    EXPECT_GT(mostOnPeople, 0) << "on the chef";

    // A rocket into the heap goes off at its near side, well short of the wall behind it.
    const Vec3 eye = MainCamera().GetTransform().Position();
    // The highest score goes to the piece furthest from the wall, while pieces within 3 metres of
    // the eye score 0. One that is 5 metres away and 2.5 from the wall scores 2.5 and beats one 2
    // metres away.
    const auto distanceToWall = [&](const VoxelFragment* piece) {
        const Vec3 at = CenterOf(piece->Object());
        return Distance(at, eye) > 3 ? Distance(at, CellNearest(hotel, at)) : 0;
    };
    const VoxelFragment* front = std::ranges::max(FindComponents<VoxelFragment>(), {}, distanceToWall);
    const Ref<SceneObject> target = front->Object();
    LookAt(CenterOf(*target));
    WaitUntil([&] { return IsLoaded(launcher); });
    const Vec3 blast = FireRocket(*this);
    Wait(0.1f);
    Screenshot("destruction-rocket-on-rubble");
    EXPECT_GT(Distance(blast, CellNearest(hotel, blast)), 0.5f);
}

// The first rocket knocks chunks out high on the wall; the second, aimed where the nearest of them will be, goes off
// on one while it still falls, well short of the wall.
TEST_F(Destruction, ARocketGoesOffOnAChunkThatIsStillFalling) {
    StartPlaying(InFrontOf("Hotel", 9, false));
    const VoxelObject& hotel = PieceNamed("Hotel");
    const Vec3 top = std::ranges::max(CellsLeftOf(hotel), {}, [](const Vec3& cell) { return cell.y; });
    const WeaponController& launcher = Equip("Rocket launcher", Ahead(2, -1.5f));
    LookAt(CellNearest(hotel, Vec3(Feet().x, top.y - 1.5f, Feet().z)));
    Tap("Attack");
    const auto fall = [](const VoxelFragment* piece) { return Ref(piece->Get<RigidBody>())->Velocity().y; };
    // The speed shows that a chunk is really dropping, and the height under its lower edge leaves
    // time for a rocket to reach it in the air.
    const auto falling = [&](const VoxelFragment* piece) {
        return fall(piece) < -3 && BoundsOf(piece->Object()).min.y > 2.5f;
    };
    WaitUntil([&] { return IsLoaded(launcher) && std::ranges::any_of(FindComponents<VoxelFragment>(), falling); }, 3);

    std::vector<VoxelFragment*> chunks = FindComponents<VoxelFragment>();
    // The wait above ended because some chunk was falling, and no frame has run since. So at least
    // one remains, which `std::ranges::min` needs.
    std::erase_if(chunks, std::not_fn(falling));
    const Vec3 eye = MainCamera().GetTransform().Position();
    const VoxelFragment* nearest = std::ranges::min(
        chunks, {}, [&](const VoxelFragment* piece) { return Distance(CenterOf(piece->Object()), eye); });
    // Where it will be when a rocket at its launch speed gets there.
    const Vec3 at = CenterOf(nearest->Object());
    // At 16 metres the flight takes 16 / 32 + 0.05 = 0.55 seconds. A chunk falling at 4 metres a
    // second drops 2.2 metres by its speed and about 1.5 more by gravity in that time, so the aim
    // goes about 3.7 metres below it.
    const float flight = Distance(eye, at) / 32 + 0.05f;
    LookAt(at + Ref(nearest->Get<RigidBody>())->Velocity() * flight + Axis::Down * (4.9f * flight * flight));

    FingerDown("Attack");
    WaitUntil([] { return !FindComponents<ExploisionBullet>().empty(); }, 0.5f);
    FingerUp();
    const Ref rocket = FindComponents<ExploisionBullet>().front()->Object();
    Screenshot("destruction-rocket-meets-a-falling-chunk");
    struct Chunk {
        Bounds bounds;
        float fall;
    };
    Vec3 blast;
    std::vector<Chunk> chunksAtBlast;
    WaitUntil(
        [&] {
            // Once the rocket is gone, nothing is overwritten, so `blast` and the chunks both come
            // from the last check that still saw it. The chunks are copied because the blast may
            // move or destroy them.
            if (!rocket) return true;
            blast = rocket->GetTransform().Position();
            chunksAtBlast.clear();
            for (const VoxelFragment* piece : FindComponents<VoxelFragment>())
                chunksAtBlast.push_back({BoundsOf(piece->Object()), fall(piece)});
            return false;
        },
        2);
    Wait(0.1f);
    Screenshot("destruction-rocket-on-a-falling-chunk");
    // The rocket moves up to half a metre in a step, and goes off where the step that touched left it.
    ASSERT_FALSE(chunksAtBlast.empty());
    // Measured to the box and not to its centre, as a rocket that touches a large chunk can still
    // be far from its middle.
    const Chunk& struck = std::ranges::min(
        chunksAtBlast, {}, [&](const Chunk& chunk) { return Distance(chunk.bounds.ClosestPoint(blast), blast); });
    EXPECT_LT(Distance(struck.bounds.ClosestPoint(blast), blast), 0.6f) << "on a chunk";
    EXPECT_LT(struck.fall, -3) << "still falling";
    EXPECT_GT(Distance(blast, eye), 3) << "away from the muzzle";
    EXPECT_GT(Distance(blast, CellNearest(hotel, blast)), 1) << "short of the wall";
}

TEST_F(Destruction, ABuildingComesLooseOnlyBelowThirtyPercent) {
    // Passers-by would take the reward stands' weapons for the player, and stand in the way.
    StartPlaying(InFrontOf("Shop", 8, false));
    VoxelObject& shop = PieceNamed("Shop");
    const Vec3 foot = shop.meshFiler->WorldBounds().min;
    const RigidBody& body = *shop.ObjectPhysicsBody;
    // Checked at each report of damage, not just at the end: with 0.31 left the body must still be
    // fixed, with 0.29 it must be free.
    shop.onDestructionPercentage.Add(
        shop, [&](const Vec3&, float, float left) { EXPECT_EQ(body.IsKinematic(), left >= 0.3f); });

    const WeaponController& launcher = Equip("Rocket launcher");
    int voxelsBefore = 0;
    for (int shot = 0; body.IsKinematic(); ++shot) {
        ASSERT_LT(shot, 25);
        if (shot == 2) Screenshot("destruction-ruin");
        // A rocket may fly past a thin remnant, so a miss is followed by a shot into the middle.
        const bool missed = std::exchange(voxelsBefore, shop.GetVoxelCount()) == shop.GetVoxelCount();
        LookAt(CellNearest(shop, missed ? shop.meshFiler->WorldBounds().Center() : foot));
        WaitUntil([&] { return IsLoaded(launcher); });
        Tap("Attack");
        // Stops as soon as the body comes loose, so that the position taken after the loop is from
        // before the fall.
        for (int frame = 0; frame < 1.5f * FramesPerSecond && body.IsKinematic(); ++frame) RunFrames();
    }

    // What is left may topple about its foot, where its origin is, so its middle shows the fall.
    const Vec3 frozenAt = body.WorldCenterOfMass();
    Wait(0.5f);
    Screenshot("destruction-loose");
    EXPECT_GT(Distance(body.WorldCenterOfMass(), frozenAt), 0.1f);
    Wait(3);
    LookAt(body.WorldCenterOfMass());
    EXPECT_GT(body.WorldCenterOfMass().y, 0);
    Screenshot("destruction-fallen");
}

}  // namespace
}  // namespace Rubbleyard::Kelmora
