/*
 * Follows voxel objects from a hit to its late effects: fragments come off, the mesh is rebuilt,
 * parts that lost their hold collapse, and debris vanishes. Most of this is spread over frames, so
 * RunFrames stops a test in the midst of the work and Settle lets it finish. Cells shows a bar as
 * text, with "#" for a cell that is there and "." for one that is gone.
 */
#include "engine/physics/Physics.h"
#include "game/voxel/VoxelCollider.h"
#include "game/voxel/VoxelPiece.h"
#include "game/voxel/VoxelTest.h"

namespace Rubbleyard::Kelmora {
namespace {

class VoxelDestruction : public VoxelTest {
protected:
    VoxelDestruction() {
        bar.onDestruction.Add(bar, [this](const Vec3&, float) { ++destructions; });
    }

    static SceneObject* Island() { return FindObject("Bar Fragment Collapsed"); }

    VoxelObject& bar = MakeBar();
    int destructions = 0;
};

TEST_F(VoxelDestruction, TakesTheNearestFragmentsWithinReachAndNeverTheSameTwice) {
    Settle();
    Hit(bar, 0, 2);
    // Arrives while the first hit is still waiting and is dropped: cells 8 and 9 stay, and this
    // hit is not among the four counted below.
    Hit(bar, 9, 2);
    EXPECT_EQ(Cells(bar), "##########");
    RunFrames();
    EXPECT_EQ(Cells(bar), "..########");

    // Those two and the empty slot must not use up the count, even this near the world's origin.
    Hit(bar, 0, 1);
    RunFrames();
    EXPECT_EQ(Cells(bar), "...#######");

    // The count of 1000 sets no limit here, so the range decides: 1.5 around cell 7 takes cells 6,
    // 7 and 8.
    Hit(bar, 7, 1000, 1.5f);
    RunFrames();
    EXPECT_EQ(Cells(bar), "...###...#");

    // So great a strength stands for more fragments than an int can count. The range of 0.5 still
    // confines the hit to cell 3.
    bar.AddDestruction(1e30f, CellOf(bar, 3), {}, 0.5f, 100);
    RunFrames();
    EXPECT_EQ(Cells(bar), "....##...#");
    EXPECT_EQ(destructions, 4);
}

TEST_F(VoxelDestruction, WeakAndSoftHitsRemoveNothing) {
    bar.addVoxelCollider = true;
    bar.objectLevel = MaterialLevel::brick;
    Settle();
    const MeshPtr whole = bar.meshFiler->mesh;
    const auto attack = [&](float strength, MaterialLevel level) {
        bar.meshFiler->Require<VoxelCollider>().AttackToVoxelCollider(Axis::Up, {}, 0, strength, level, 100);
        Settle();
    };

    // Plaster is too soft for brick, so the attack does not even reach the object and its last
    // strength stays 0.
    attack(5, MaterialLevel::plaster);
    EXPECT_EQ(bar.last_strength, 0);
    attack(0.1f, MaterialLevel::brick);
    EXPECT_EQ(destructions, 0);
    // The strength must exceed 0.1. This hit is announced but too weak to free a fragment, so the
    // mesh remains the very same object.
    attack(0.11f, MaterialLevel::brick);
    EXPECT_EQ(destructions, 1);
    EXPECT_EQ(bar.meshFiler->mesh, whole);
    EXPECT_EQ(bar.last_normal, Axis::Down);

    attack(1, MaterialLevel::metal);
    EXPECT_EQ(bar.GetVoxelCount(), 2);
}

TEST_F(VoxelDestruction, DebrisFillsItsHoleOnATurnedObjectAndVanishesEvenWhilePaused) {
    // Slot 0 is empty and slot 1 holds cells (2, 1, 1), (2, 2, 1) and (2, 2, 2). Their smallest
    // corner, (2, 1, 1), is the offset used below.
    VoxelObject& cube = Make("Cube", VoxBytes::SolidModel(Int3(3)) + VoxBytes::Placing({0}), {";14,17,26"});
    cube.objectScale = 0.25f;
    cube.totalMass = 54;
    // Without the delay the callback runs before the call returns, so the list can be checked with
    // no frame in between.
    cube.delayRecalculation = false;
    cube.GetTransform().SetPose({5, 6, 7}, Quat::Euler(20, 50, 70));
    Settle();
    FragmentList reported;
    cube.AddDestructionWithFragment(1, {5, 6, 7}, {}, 5, [&](const FragmentList& list) { reported = list; });

    ASSERT_EQ(reported->size(), 1u);
    const Ref debris = reported->front()->Object();
    EXPECT_EQ(debris->Name(), "Cube Fragment 1");
    // 54 over 27 voxels is 2 each, and the fragment has three.
    EXPECT_FLOAT_EQ(debris->Require<RigidBody>().Mass(), 6);
    // Four points that do not lie in one plane fix position, rotation and scale together.
    for (const Vec3& cell : {Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(0, 1, 1), Vec3(1, 0, 0)}) {
        EXPECT_THAT(debris->GetInTree<MeshRenderer>()->GetTransform().PointToWorld(cell),
                    IsNear(cube.meshFiler->GetTransform().PointToWorld(cell + Vec3(2, 1, 1))));
    }

    // With game time stopped, the debris can vanish only by a clock that ignores the time scale.
    Time::SetScale(0);
    RunSeconds(4.9f);
    EXPECT_TRUE(debris);
    RunSeconds(4.2f);
    EXPECT_FALSE(debris);
}

TEST_F(VoxelDestruction, AnEmptiedObjectGoesOrTurnsInert) {
    const Ref going = MakeBar();
    bar.destroyWhenFullyDestroyed = false;
    int emptied = 0;
    bar.onFullyDestructed.Add(bar, [&] { ++emptied; });
    Settle();
    Hit(bar, 0, 10);
    Hit(*going, 0, 10);
    Settle();

    EXPECT_FALSE(going);
    EXPECT_EQ(emptied, 1);
    EXPECT_FALSE(bar.destructible || bar.meshFiler->mesh || bar.meshFiler->Require<MeshCollider>().GetMesh());
}

TEST_F(VoxelDestruction, BeingHiddenAtAnyMomentLeavesNothingStale) {
    // Hides the object after 0 to 4 frames, so that each stage of the work is interrupted once.
    for (int frames = 0; frames < 5; ++frames) {
        VoxelObject& other = MakeBar();
        other.collapse = true;
        Settle();
        Hit(other, 4);
        RunFrames(frames);
        other.Object().Hide();
        Settle();
        other.Object().Show();
        // Cut off before it removed anything.
        if (frames == 0) Hit(other, 4);
        Settle();

        // The hit on cell 4 leaves parts of four and five cells, and the larger one stays. The
        // width of 5 shows that the mesh was rebuilt to match.
        EXPECT_EQ(Cells(other), ".....#####") << frames;
        EXPECT_FLOAT_EQ(other.meshFiler->mesh->bounds.Size().x, 5) << frames;
    }
}

TEST_F(VoxelDestruction, AResetInTheMidstOfAHitLeavesAWholeObjectThatBreaksAgain) {
    // Refused with a message, because isResetable is not set yet.
    bar.ResetModel(true);
    EXPECT_EQ(log.Count("You can not reset a Voxel Object"), 1);
    bar.isResetable = bar.collapse = true;
    Settle();
    Hit(bar, 0, 3);
    RunFrames(2);
    // Still pending when the reset comes, which has to discard it along with the debris of the
    // first hit.
    Hit(bar, 5);
    bar.ResetModel(true);
    Settle();

    EXPECT_EQ(Cells(bar), "##########");
    EXPECT_FLOAT_EQ(bar.meshFiler->mesh->bounds.Size().x, 10);
    EXPECT_FALSE(FindComponent<VoxelFragment>());
    Hit(bar, 0);
    Settle();
    EXPECT_EQ(Cells(bar), ".#########");
}

TEST_F(VoxelDestruction, WhatIsCutOffBecomesAnIslandAndLeavesNoDebrisBehind) {
    // Without gravity the island stays where it broke off, so its place can be compared with cells
    // 1 and 2, the middle of its four.
    Physics::SetGravity({});
    bar.collapse = bar.physicsOnCollapse = true;
    bar.collapsePhysicsLimit = 4;
    bar.GetTransform().SetRotation(Quat::Euler(0, 90, 0));
    Settle();
    Hit(bar, 4);
    RunFrames();
    // Debris may vanish at any time, so the collapse must cope with a fragment whose object is
    // already gone.
    bar.fragmentsT[4]->Object().Destroy();
    Settle();

    EXPECT_EQ(Cells(bar), ".....#####");
    // The island has four cells, which is not more than the limit of 4, so the rest of the bar
    // gets no body. With a limit of 3, as in the next test, it does.
    EXPECT_FALSE(bar.ObjectPhysicsBody);
    ASSERT_TRUE(Island());
    EXPECT_FLOAT_EQ(Island()->Require<RigidBody>().Mass(), 4);
    EXPECT_THAT(Island()->GetInTree<MeshRenderer>()->WorldBounds().Center(),
                IsNear((CellOf(bar, 1) + CellOf(bar, 2)) / 2.0f, 0.1f));

    Hit(bar, 0);
    RunFrames();
    // Cells 0 to 3 belong to the island now, so the nearest fragment that is left is cell 5.
    // Fragment 0 must not yield debris any more.
    EXPECT_EQ(Cells(bar), "......####");
    EXPECT_FALSE(bar.fragmentsT[0]);
}

TEST_F(VoxelDestruction, OfEqualPartsTheFirstStaysAndALargeIslandLoosensIt) {
    bar.collapse = bar.physicsOnCollapse = true;
    bar.collapsePhysicsLimit = 3;
    Settle();
    // Takes cell 5 and, of its equally near neighbours, cell 4. That leaves two parts of four
    // cells each.
    Hit(bar, 5, 2);
    Settle();

    EXPECT_EQ(Cells(bar), "####......");
    EXPECT_TRUE(bar.ObjectPhysicsBody);
}

TEST_F(VoxelDestruction, HitsOnEveryFrameLoseNoVoxelAndDoubleNone) {
    VoxelObject& beam = MakeBar(60);
    beam.collapse = true;
    Settle();
    // Nine hits, from 57 down to 33. Each frees one cell and cuts off the two beyond it, so the
    // beam loses 27 of its 60 cells.
    for (int x = 57; x > 30; x -= 3) {
        Hit(beam, x);
        RunFrames();
    }
    Settle();

    float length = 0;
    for (const MeshRenderer* piece : FindComponents<MeshRenderer>()) {
        // The pieces must add up to the whole beam: 33 for the rest, 9 for single cells and 18 for
        // the islands. The fixture's own bar does not count.
        if (piece != bar.meshFiler.Get()) length += piece->mesh->bounds.Size().x;
    }
    EXPECT_EQ(beam.GetVoxelCount(), 33);
    EXPECT_FLOAT_EQ(length, 60);
}

using VoxelSiblings = VoxelTest;

TEST_F(VoxelSiblings, EachReachesByItsOwnRangeThoughTheyShareTheirSettings) {
    std::string text;
    for (int cell = 0; cell < 10; ++cell) text += std::to_string(cell) + ";";
    VoxelObject& first =
        Make("Pair", VoxBytes::SolidModel({10, 1, 1}) + VoxBytes::SolidModel({10, 1, 1}) + VoxBytes::Placing({0, 1}),
             {text});
    // Spheres this small split the second model, which has no text, into single cells too.
    constexpr float CellRadius = 0.5f;
    first.destructionPFS->fragSphereRadiusMin = first.destructionPFS->fragSphereRadiusMax = CellRadius;
    first.destructionGS->collisionStrength = 1;
    Settle();
    VoxelObject& second = FindObject("Pair submodel 2")->Require<VoxelObject>();
    const auto hit = [](VoxelObject& voxels, int x, int count, float range) {
        constexpr float StrengthOfOneFragment = CellRadius;
        // Half a fragment more than the count keeps rounding from changing it: three fragments
        // take a strength of 1.75.
        voxels.AddDestruction((static_cast<float>(count) + 0.5f) * StrengthOfOneFragment, CellOf(voxels, x), {}, range);
    };

    // In either order the later hit writes its range into the shared record before either releases anything.
    hit(first, 0, 1000, 0.5f);
    hit(second, 0, 3, 100);
    RunFrames();
    // The shared range is already 100 when this object releases its fragments, yet it loses one
    // cell, as its own range of 0.5 demands.
    EXPECT_EQ(Cells(first), ".#########");
    EXPECT_EQ(Cells(second), "...#######");
    EXPECT_EQ(first.destructionGS->maxVoxelDistance, 100);

    // The same pair in the other order, so the result cannot depend on which of the two was hit
    // last.
    hit(second, 9, 1000, 0.5f);
    hit(first, 9, 3, 100);
    RunFrames();
    EXPECT_EQ(Cells(first), ".######...");
    EXPECT_EQ(Cells(second), "...######.");
}

}  // namespace
}  // namespace Rubbleyard::Kelmora
