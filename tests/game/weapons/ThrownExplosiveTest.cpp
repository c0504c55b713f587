/*
 * Throws a grenade once with TpsAttackTrigger and checks what the throw leaves behind. The fixture
 * wires up the references that the grenade holds, and makes the hand both its parent and its
 * holder, so that the test can see both ties cut.
 */
#include "engine/physics/RigidBody.h"
#include "game/weapons/explosives/DrawTrajectory.h"
#include "game/weapons/explosives/GrenadeController.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

/// A hand that only takes note of being emptied.
class Hand : public Component, public IWeaponeHolder {
public:
    void WeaponeClear() override { ++clears; }

    int clears = 0;
};

class ThrownExplosiveTest : public WorldTest {
protected:
    ThrownExplosiveTest() {
        SceneObject& object = SceneObject::Create("Grenade");
        grenade = object.Add<GrenadeController>();
        grenade->rb = object.Add<RigidBody>();
        grenade->exploisionController = object.Add<ExploisionObject>();
        auto& preview = object.AddChild("Preview").Add<DrawTrajectory>();
        preview.lineRenderer = preview.Object().Add<LineRenderer>();
        grenade->currentTrajectory = preview;
        hand = SceneObject::Create("Hand").Add<Hand>();
        object.SetParent(&hand->Object());
        grenade->holder = hand.Get();
    }

    Ref<GrenadeController> grenade;
    Ref<Hand> hand;
};

TEST_F(ThrownExplosiveTest, AGrenadeThatIsLitAlreadyStillLeavesTheHandThatThrowsIt) {
    // With this flag already false the throw must still let go of the hand, yet write no
    // "DoExplosive.." line to the log.
    grenade->IsAvaiable = false;
    grenade->TpsAttackTrigger();
    EXPECT_EQ(hand->clears, 1);
    EXPECT_FALSE(grenade->holder);
    EXPECT_EQ(grenade->Object().Parent(), nullptr);
    EXPECT_EQ(log.Count("DoExplosive.."), 0);
}

}  // namespace
}  // namespace Rubbleyard
