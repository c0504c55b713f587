/*
 * Throws solid props at voxel walls and at each other, and strikes one directly, to check which
 * side breaks for which material levels. A prop is a box with a rigid body that carries a two-cell
 * bar; the box takes the contact and the bar shows the damage. Throw first lets the voxels build,
 * then sends the body down and runs half a second, after which IsWhole compares cell counts.
 */
#include "engine/physics/Physics.h"
#include "game/core/GameManager.h"
#include "game/voxel/VoxelTest.h"
#include "game/weapons/InteractiveCollider.h"

namespace Rubbleyard::Kelmora {
namespace {

// The empty override keeps the base class's initialization from running, so the tests have a
// manager without its setup.
class HubWithoutPlayer : public GameManager {
    void OnInitialize() override {}
};

class HardBody : public VoxelTest {
protected:
    HardBody() {
        SceneObject::Create("Game").Add<HubWithoutPlayer>();
        Physics::SetGravity({});
    }

    static InteractiveCollider& MakeProp(MaterialLevel level, const Vec3& position) {
        SceneObject& root = SceneObject::Create("Prop", position);
        root.Add<BoxCollider>();
        auto& prop = root.Add<InteractiveCollider>();
        prop.m_PhysicsBody = root.Add<RigidBody>();
        prop.m_VoxObject = MakeBar(2);
        // The bar is made at the origin. Keeping its local pose moves it along to the prop's
        // position instead of leaving it behind.
        prop.m_VoxObject->Object().SetParent(&root, Keep::LocalPose);
        // Mesh-only voxels bring no colliders, so contacts go through the box on the root. The
        // next line keeps the object alive for IsWhole even when both cells are gone.
        prop.m_VoxObject->meshOnly = true;
        prop.m_VoxObject->destroyWhenFullyDestroyed = false;
        prop.m_MaterialLevel = prop.m_VoxObject->objectLevel = level;
        return prop;
    }

    static bool IsWhole(const VoxelObject& voxels) { return voxels.GetVoxelCount() == voxels.initialVoxelCount; }

    void Throw(RigidBody& body) {
        Settle();
        body.SetVelocity(Axis::Down * 10.0f);
        RunSeconds(0.5f);
    }
};

TEST_F(HardBody, BreaksOnlyAgainstWhatIsAsToughAndAlwaysMarksAWall) {
    float z = 0;
    for (const MaterialLevel level : {MaterialLevel::brick, MaterialLevel::metal}) {
        VoxelObject& wall = MakeBar();
        // The step of 20 keeps the second pair clear of what is left of the first.
        wall.GetTransform().SetPosition({-4, 0, z += 20});
        wall.addVoxelCollider = true;
        wall.objectLevel = MaterialLevel::brick;
        InteractiveCollider& prop = MakeProp(level, {0, 3, z + 0.5f});
        Throw(*prop.m_PhysicsBody);

        EXPECT_FALSE(IsWhole(wall));
        EXPECT_EQ(IsWhole(*prop.m_VoxObject), level == MaterialLevel::metal);
    }
}

TEST_F(HardBody, TheSofterOfTwoBreaksAndAPlainBodyBreaksNothing) {
    InteractiveCollider& soft = MakeProp(MaterialLevel::tree, {});
    InteractiveCollider& hard = MakeProp(MaterialLevel::metal, {0, 2, 0});
    Throw(*hard.m_PhysicsBody);
    EXPECT_FALSE(IsWhole(*soft.m_VoxObject));
    EXPECT_TRUE(IsWhole(*hard.m_VoxObject));

    VoxelObject& wall = MakeBar();
    wall.addVoxelCollider = true;
    wall.GetTransform().SetPosition({20, 0, 0});
    SceneObject& stone = SceneObject::Create("Stone", {24, 3, 0.5f});
    stone.Add<BoxCollider>();
    Throw(stone.Add<RigidBody>());
    // Unhindered, the stone would drop 5 units from 3 to -2. Staying above 1 proves that it did
    // meet the wall.
    EXPECT_GT(stone.GetTransform().Position().y, 1);
    EXPECT_TRUE(IsWhole(wall));
}

TEST_F(HardBody, AWeaponMustReachTheLevelOfTheVoxels) {
    InteractiveCollider& prop = MakeProp(MaterialLevel::brick, {});
    // The collider's level is lowered on purpose: plaster still fails, so the level of the voxels
    // decides. Plaster goes first because brick breaks the prop.
    prop.m_MaterialLevel = MaterialLevel::plant;
    for (const MaterialLevel attack : {MaterialLevel::plaster, MaterialLevel::brick}) {
        Settle();
        prop.TakeForceToCollider(Axis::Forward, {}, 100, 1, attack, 5);
        Settle();
        EXPECT_EQ(IsWhole(*prop.m_VoxObject), attack == MaterialLevel::plaster);
    }
}

}  // namespace
}  // namespace Rubbleyard::Kelmora
