/*
 * Builds a small yard from box colliders, lets a navigation surface make its mesh from it, and
 * checks nearest points, paths and walking agents. Tests that change the boxes call Rebuild before
 * they look at the outcome, since paths are searched on the mesh and not on the colliders. Agents
 * move while frames run, so their tests let time pass between an order and its check.
 */
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

/// A yard 24 m square. A wall along the x axis, 12 m long, stands in its middle.
class NavigationTest : public WorldTest {
protected:
    void SetUp() override {
        // The top of the ground is at y = 0. The wall covers x from -6 to 6 and z from -0.25 to
        // 0.25.
        AddBox({0, -0.5f, 0}, {24, 1, 24});
        wall = AddBox({0, 1.5f, 0}, {12, 3, 0.5f});
        surface = SceneObject::Create("Surface").Add<NavigationSurface>();
        RunFrames(2);
    }

    static SceneObject& AddBox(const Vec3& position, const Vec3& size) {
        SceneObject& box = SceneObject::Create("Box", position);
        box.Add<BoxCollider>(size);
        return box;
    }

    static NavigationAgent& AddAgent(const Vec3& position) {
        return SceneObject::Create("Walker", position).Add<NavigationAgent>();
    }

    static Vec3 PositionOf(const NavigationAgent& agent) { return agent.GetTransform().Position(); }

    void Rebuild() {
        surface->Rebuild();
        RunFrames(2);
    }

    static constexpr Vec3 South{0, 0, -4};
    static constexpr Vec3 North{0, 0, 4};

    Ref<SceneObject> wall;
    Ref<NavigationSurface> surface;
};

TEST_F(NavigationTest, NearestPointLiesOnTheGroundAndWithinTheRadius) {
    EXPECT_THAT(Navigation::NearestPoint({3, 1, 5}, 2).value(), IsNear({3, 0, 5}, 0.02f));
    // This point is inside the wall, whose face is at 0.25. The rest of the 0.5 is clearance for a
    // walker.
    EXPECT_GE(std::abs(Navigation::NearestPoint({0, 0, 0.1f}, 2).value().z), 0.5f);
    EXPECT_FALSE(Navigation::NearestPoint({3, 2.5f, 5}, 2));
    // Even the ground's corner at (12, 12) is 1.4 m off on each axis, 1.98 m in all, and the mesh
    // ends a little before it, which makes it more than 2.
    EXPECT_FALSE(Navigation::NearestPoint({13.4f, 0, 13.4f}, 2)) << "in the search box, but outside the sphere";
}

TEST_F(NavigationTest, OnlyFixedOrHeavySolidsBlockTheWayAndARebuildSeesChanges) {
    EXPECT_GT(Navigation::FindPath(South, North).corners.size(), 2u);

    wall->Destroy();
    // A trigger is not solid, and the body is too light for the surface's default limit, so the
    // path is just start and goal.
    AddBox({0, 1, 0}, {4, 2, 1}).Require<Collider>().SetTrigger(true);
    AddBox({0, 1, 2}, {4, 2, 1}).Add<RigidBody>();
    RunFrames();
    Rebuild();
    const NavigationPath open = Navigation::FindPath(South, North);
    EXPECT_TRUE(open.isComplete);
    EXPECT_EQ(open.corners.size(), 2u);

    surface->obstacleMass = 1;
    surface->bodyMargin = 1;
    Rebuild();
    // Half the box's width is 2 and the margin adds 1, so the first bend lies beyond 3.
    EXPECT_GT(std::abs(Navigation::FindPath(South, North).corners.at(1).x), 3) << "a heavy body gets a wide berth";

    surface->Object().Destroy();
    RunFrames();
    EXPECT_TRUE(Navigation::FindPath(South, North).corners.empty());
}

TEST_F(NavigationTest, AgentWalksRoundTheWallFacingItsWayAndComesToRest) {
    NavigationAgent& agent = AddAgent(South + Axis::Up);
    agent.speed = 10;
    agent.acceleration = 30;
    ASSERT_TRUE(agent.IsOnMesh());
    agent.SetDestination(North);
    // With a bend half a metre clear of the wall's end, at (6.5, 0.75), the way is two legs of
    // 7.27 m and 1.5 m between them, about 16 m. Straight through the wall it would be 8.
    EXPECT_NEAR(agent.RemainingDistance(), 15.9f, 0.7f);

    RunSeconds(0.6f);
    EXPECT_GT(Length(agent.Velocity()), 5);
    EXPECT_LT(AngleBetween(agent.GetTransform().Forward(), agent.Velocity()), 15);
    RunSeconds(4);
    EXPECT_THAT(PositionOf(agent), IsNear(North, 0.2f));
    EXPECT_THAT(agent.Velocity(), IsNear({}));
}

TEST_F(NavigationTest, UnreachableGoalEndsTheWalkAsNearAsPossible) {
    NavigationAgent& agent = AddAgent(South);
    agent.SetDestination(North);
    // This wall spans the whole yard. It comes after the destination was set, so the agent has to
    // cope with a mesh that changes on its way.
    AddBox({0, 1.5f, 0}, {24, 3, 0.5f});
    Rebuild();
    EXPECT_FALSE(Navigation::FindPath(South, North).isComplete);

    RunSeconds(5);
    // Counted to the nearest point it can reach, as the goal itself is still more than 4 m away.
    EXPECT_LT(agent.RemainingDistance(), 0.2f);
    EXPECT_NEAR(PositionOf(agent).z, -0.8f, 0.4f);
}

TEST_F(NavigationTest, StoppedOrSuspendedAgentKeepsItsDestinationAndGoesOnFromWhereItWasPut) {
    NavigationAgent& agent = AddAgent(South);
    const Vec3 goal{8, 0, -4};
    agent.SetDestination(goal);
    agent.SetStopped(true);
    RunSeconds(1);
    EXPECT_THAT(PositionOf(agent), IsNear(South, 0.02f));
    EXPECT_NEAR(agent.RemainingDistance(), 8, 0.1f);

    agent.SetStopped(false);
    agent.SetSuspended(true);
    agent.GetTransform().SetPosition({8, 1, 8});
    RunSeconds(1);
    // The height of 1 is kept too: a suspended agent is not pulled down to the mesh.
    EXPECT_THAT(PositionOf(agent), IsNear({8, 1, 8}));

    agent.SetSuspended(false);
    EXPECT_NEAR(agent.RemainingDistance(), 12, 0.1f);
    // Moved by hand while active, the agent has to go on from the new place, 5 m from its goal,
    // and not return to its old one.
    agent.GetTransform().SetPosition({8, 0, -9});
    RunFrames();
    EXPECT_NEAR(agent.RemainingDistance(), 5, 0.1f);
    RunSeconds(3);
    EXPECT_THAT(PositionOf(agent), IsNear(goal, 0.2f));
}

TEST_F(NavigationTest, AgentsThatMeetHeadOnPassEachOther) {
    const Vec3 west{-5, 0, 6}, east{5, 0, 6};
    NavigationAgent& first = AddAgent(west);
    NavigationAgent& second = AddAgent(east);
    first.SetDestination(east);
    second.SetDestination(west);

    float closest = Distance(west, east);
    for (int frame = 0; frame < 300; ++frame) {
        RunFrames();
        closest = std::min(closest, Distance(PositionOf(first), PositionOf(second)));
    }
    // Both walk on the same line, so without stepping aside they would come far closer than this.
    EXPECT_GT(closest, 0.6f);
    EXPECT_THAT(PositionOf(first), IsNear(east, 0.2f));
    EXPECT_THAT(PositionOf(second), IsNear(west, 0.2f));
}

}  // namespace
}  // namespace Rubbleyard
