/*
 * Checks when component hooks run, what becomes of references to destroyed objects, and how scene
 * loads, parenting and fixed steps behave. Recorder appends its hooks to one global list, which
 * the fixture clears before a test and TakeCalls empties, so that an expectation covers just the
 * calls since the last take. Follower looks up a Recorder when it is created and copies its
 * position on update, which exposes both the order of creation and the use of a lost reference.
 */
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> calls;

class Recorder : public Component {
public:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* hook) const { calls.push_back(Object().Name() + " " + hook); }
};

class Follower : public Component {
public:
    void OnCreate() override { leader = FindComponent<Recorder>(); }
    void OnUpdate() override { GetTransform().SetPosition(leader->GetTransform().Position()); }

    Ref<Recorder> leader;
};

// The creation hook is overridden too, but the mask holds just the update hook.
static_assert(HooksOf<Follower>() == HookBit(Hook::Update));

class SceneTest : public WorldTest {
protected:
    SceneTest() { calls.clear(); }
    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(SceneTest, HooksRunInOrderOnceTheTreeIsWired) {
    const Template<Recorder> pair("a", [](SceneObject& root) -> Recorder& {
        SceneObject& hidden = root.AddChild("b");
        hidden.Add<Recorder>();
        // While it is hidden its hooks hold off, creation included; Show sets them going later.
        hidden.Hide();
        Recorder& recorder = root.Add<Recorder>();
        // No hook may run while the tree is still being built.
        EXPECT_THAT(calls, IsEmpty());
        return recorder;
    });
    const Ref a = pair.Instantiate();
    EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a enable"));
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a start", "a fixed", "a update", "a late"));

    a->SetEnabled(false);
    a->Object().FindChild("b")->Show();
    // Takes effect at the end of the next frame, so b, shown just before, still gets a full frame.
    // Since a is already disabled it is not disabled again, and the destroy hooks come last,
    // parent first.
    a->Object().Destroy();
    EXPECT_TRUE(a);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable", "b create", "b enable", "b start", "b fixed", "b update",
                                         "b late", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(a);
    EXPECT_EQ(world.ObjectCount(), 0);
}

TEST_F(SceneTest, AStaleReferenceFailsOnlyTheCallbackThatUsesIt) {
    SceneObject& leader = SceneObject::Create("leader");
    leader.Add<Recorder>();
    const Follower& follower = SceneObject::Create("follower").Add<Follower>();
    leader.Destroy();
    // The leader still exists during this frame's update, so the follower fails only in the later
    // frame and the log holds one failure.
    RunFrames();

    // The newcomer takes over the leader's slot, under another generation.
    SceneObject::Create("newcomer").Add<Recorder>();
    EXPECT_FALSE(follower.leader);
    RunFrames();
    // Made after the follower, yet still updated in the frame in which the follower fails.
    EXPECT_THAT(calls, testing::Contains("newcomer update"));
    EXPECT_EQ(log.Count("Uncaught failure in Follower: used an absent reference to Recorder"), 1);
    expectedFailures = 1;
}

TEST_F(SceneTest, ALoadKeepsPersistentObjectsAndTheNewestRequestWins) {
    const auto buildPair = [] {
        // Built before the leader it looks for. The search succeeds because the whole scene is
        // built before the first creation hook runs.
        SceneObject::Create("follower").Add<Follower>();
        SceneObject::Create("leader").Add<Recorder>();
    };
    SceneLoader& loader = Use<SceneLoader>();
    loader.SetScenes({{"dropped", [] { SceneObject::Create("dropped").Add<Recorder>(); }}, {"pair", buildPair}});
    const Ref kept = SceneObject::Create("kept");
    kept->MakePersistent();
    const Ref old = SceneObject::Create("old");

    const auto first = loader.LoadAsync(0);
    RunFrames();
    // Replaces the request for scene 0, which then counts as done at once although its Recorder
    // never reports a creation.
    const auto second = loader.LoadAsync(1);
    EXPECT_TRUE(first->done);
    while (!second->done) RunFrames();

    EXPECT_TRUE(kept);
    EXPECT_FALSE(old);
    EXPECT_EQ(loader.ActiveIndex(), 1);
    // These are kept, follower and leader.
    EXPECT_EQ(world.ObjectCount(), 3);
    EXPECT_EQ(calls.front(), "leader create");
    EXPECT_TRUE(FindComponent<Follower>()->leader) << "found although its creation hook had not run";
}

TEST_F(SceneTest, ReparentingKeepsTheChosenPose) {
    SceneObject& parent = SceneObject::Create("parent", {1, 0, 0}, Quat::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale(Vec3(2));
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    const Transform& pose = child.GetTransform();
    // The parent's yaw turns local z into +x and its scale doubles it: 1 + 2 * 1 = 3.
    EXPECT_THAT(pose.Position(), IsNear({3, 0, 0}));
    parent.GetTransform().Translate(Axis::Up);
    EXPECT_THAT(pose.PointToLocal(pose.PointToWorld({1, 2, 3})), IsNear({1, 2, 3}));

    child.SetParent(nullptr);
    EXPECT_THAT(pose.Position(), IsNear({3, 1, 0}));
    EXPECT_THAT(pose.Forward(), IsNear(Axis::Right));
    EXPECT_THAT(pose.LocalScale(), IsNear(Vec3(2)));

    child.SetParent(&parent, Keep::LocalPose);
    // The former world position (3, 1, 0) now serves as the local one: doubled to (6, 2, 0),
    // turned to (0, 2, -6) and added to the parent's (1, 1, 0).
    EXPECT_THAT(pose.Position(), IsNear({1, 3, -6}));
    // Putting a parent below its own child would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(SceneTest, PhysicsCatchesUpOnlySoFar) {
    SceneObject::Create("a").Add<Recorder>();
    world.RunFrame(3);
    // A frame of 3 s stops at 5 fixed steps. With time at a standstill there are none, while
    // update and late update go on.
    EXPECT_EQ(std::ranges::count(TakeCalls(), "a fixed"), 5);
    Time::SetScale(0);
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a update", "a late"));
}

}  // namespace
}  // namespace Rubbleyard
