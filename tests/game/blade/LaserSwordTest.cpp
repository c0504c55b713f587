/*
 * Carries a blade through cubes in a running world and looks at the pieces that result. The
 * fixture places the sword to the left of the cube and gathers what `OnSliceEnd` reports in
 * `cutOff`, while the cube object itself lives on as the other piece. Frames must run between the
 * moves, because growth, trigger contacts and cuts come about only as the world advances.
 */
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/blade/BladeFixture.h"
#include "support/MeshMeasures.h"
#include "support/WorldTest.h"

namespace Rubbleyard::Tavrensk {
namespace {

class LaserBlade : public WorldTest {
protected:
    LaserBlade() {
        // Without gravity the pieces stay where they were cut, so a later sweep can meet them
        // again.
        Physics::SetGravity({});
        sword.OnSliceEnd.Add(sword, [this](SceneObject&, SceneObject& other) { cutOff.emplace_back(other); });
    }

    static LaserSword& MakeSword(const Vec3& position) {
        SceneObject& object = SceneObject::Create("Sword", position);
        object.Add<RigidBody>(RigidBodyDesc{.kinematic = true});
        return AddBlade(object);
    }

    static SceneObject& MakeCube(Tag tag) {
        SceneObject& cube = SceneObject::Create("Cube", {0, 0.5f, 0});
        cube.SetTag(tag);
        cube.Add<MeshRenderer>(Primitives::Box());
        cube.Add<BoxCollider>();
        return cube;
    }

    /// Carries the blade along x, past the cube's place.
    void Sweep(float z) {
        // Lets the blade grow to its length first; after 0.16 seconds it has only about half of
        // it.
        RunSeconds(0.4f);
        // The 21 steps lead from x = -1.5 to 1.5, well clear of the cube on both sides, in strides
        // much shorter than its width of 1.
        for (int step = -10; step <= 10; ++step) {
            sword.GetTransform().SetPosition({0.15f * static_cast<float>(step), 0, z});
            RunFrames();
        }
    }

    Transform& Part(std::string_view name) const { return sword.Object().FindDescendant(name)->GetTransform(); }

    LaserSword& sword = MakeSword({-1.5f, 0, 0});
    std::vector<Ref<SceneObject>> cutOff;
};

TEST_F(LaserBlade, CutsAlongItsWayAndAgainOnlyWhileThePiecesKeepTheTag) {
    SceneObject& cube = MakeCube(Tags::Player);
    cube.SetLayer(4);
    sword.slicedPhysicMaterial = PhysicsMaterial{.friction = 0.1f};
    Sweep(0.25f);

    ASSERT_EQ(cutOff.size(), 1u);
    const float kept = VolumeOf(*cube.Require<MeshRenderer>().mesh);
    // A cut at z = 0.25 divides the unit cube into 0.75 and 0.25. Either part may stay on the
    // original object.
    EXPECT_NEAR(std::max(kept, 1 - kept), 0.75f, 1e-3f);
    for (const SceneObject* piece : {&cube, cutOff[0].Get()}) {
        EXPECT_TRUE(piece->Get<RigidBody>() && piece->HasTag(Tags::Player) && piece->GetLayer() == 4);
        EXPECT_EQ(piece->GetAll<Collider>().size(), 1u);
        EXPECT_EQ(piece->Require<MeshCollider>().GetMaterial().friction, 0.1f);
    }

    // The larger piece, from z = -0.5 to 0.25, still has its tag, so the pass at -0.2 cuts it. Its
    // parts no longer get the tag, so the pass at -0.35 goes through one of them without a cut: 1
    // + 1 = 2.
    sword.sliceablePieces = false;
    Sweep(-0.2f);
    Sweep(-0.35f);
    EXPECT_EQ(cutOff.size(), 2u);
}

TEST_F(LaserBlade, LeavesWholeWhatIsUntaggedOrUnfitAndCutsNothingWhileHidden) {
    const Ref untagged = MakeCube(Tags::Untagged);
    const Ref unfit = MakeCube(Tags::Player);
    // A renderer without materials cannot be cut, and the attempt must not cost the object its box
    // collider.
    unfit->Require<MeshRenderer>().materials.clear();
    Sweep(0);
    EXPECT_TRUE(unfit->Get<BoxCollider>());

    untagged->SetTag(Tags::Player);
    sword.Disable();
    Sweep(0);
    EXPECT_TRUE(cutOff.empty());
}

TEST_F(LaserBlade, AGrazeLeavesAnEmptyPieceWithoutACollider) {
    SceneObject& cube = MakeCube(Tags::Player);
    // The collider still reaches to z = 0.5 but the mesh only to 0.1, so a pass at 0.4 touches the
    // object and misses its shape.
    cube.Require<MeshRenderer>().mesh = Primitives::Box(Vec3(0.2f));
    Sweep(0.4f);
    RunSeconds(1);

    ASSERT_EQ(cutOff.size(), 1u);
    for (const SceneObject* piece : {&cube, cutOff[0].Get()}) {
        EXPECT_EQ(piece->Get<Collider>() == nullptr, piece->Require<MeshRenderer>().mesh->IsEmpty());
    }
    EXPECT_EQ(FindComponents<MeshCollider>().size(), 1u);
}

TEST_F(LaserBlade, GrowsEvenIfShownBeforeItsStartAndTrailsBehindASwing) {
    sword.enableAtStart = false;
    // This comes before the sword's first frame; its start must not hide the blade again.
    sword.Enable();
    RunSeconds(0.16f);
    EXPECT_NEAR(Part("rig").LocalScale().y, 0.5f, 0.1f);
    RunSeconds(1);
    EXPECT_THAT(Part("Bone03").Right(), IsNear(Axis::Down, 0.01f));

    sword.GetTransform().Translate(Axis::Forward);
    RunFrames();
    // At rest this axis points down the blade, from tip to hilt. After the jump the tip lags
    // behind, so the axis leans forward.
    EXPECT_GT(Part("Bone03").Right().z, 0.3f);

    sword.Disable();
    RunSeconds(0.4f);
    EXPECT_EQ(Part("rig").LocalScale(), Vec3());
}

TEST_F(LaserBlade, AFlareShinesWhereTwoBladesCross) {
    sword.contactLensFlare = sword.Object().AddChild("Flare").Add<LensFlare>();
    sword.contactLensFlare->SetEnabled(false);
    Transform& other = MakeSword({-1.5f, 0.7f, -0.5f}).GetTransform();
    // Turned about x, the second blade lies along z from -0.5 to 0.5 at height 0.7 and crosses the
    // upright one.
    other.SetRotation(Quat::Euler(90, 0, 0));
    RunSeconds(0.5f);
    EXPECT_TRUE(sword.contactLensFlare->IsEnabled());
    // The flare sits on the lower side of the lying blade's collider: 0.7 less half its thickness
    // of 0.1 is 0.65.
    EXPECT_THAT(sword.contactLensFlare->GetTransform().Position(), IsNear({-1.5f, 0.65f, 0}, 0.01f));

    other.Translate(Axis::Right);
    RunFrames(2);
    EXPECT_FALSE(sword.contactLensFlare->IsEnabled());
}

}  // namespace
}  // namespace Rubbleyard::Tavrensk
