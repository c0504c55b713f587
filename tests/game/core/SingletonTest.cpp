/*
 * Pins down when a singleton component becomes the instance and when it gets initialised: on a
 * lookup that comes ahead of its own creation, and after an earlier holder is gone. Manager counts
 * an initialisation only if Instance() already gives that same object, so a count of 1 proves both
 * that the hook ran once and that the instance was set first.
 */
#include "engine/scene/Template.h"
#include "game/core/Singleton.h"
#include "support/WorldTest.h"

namespace Rubbleyard {
namespace {

struct Manager : Singleton<Manager> {
    void OnInitialize() override { initializations += Instance() == this; }
    int initializations = 0;
};

struct EarlyUser : Component {
    void OnCreate() override { sawInitialized = Manager::Instance()->initializations == 1; }
    bool sawInitialized = false;
};

using SingletonTest = WorldTest;

TEST_F(SingletonTest, ALookupBeforeCreationInitialisesOnce) {
    const SceneObject& root = Template<>("scene", [](SceneObject& object) {
                                  // Added ahead of Manager, so that its OnCreate is the lookup
                                  // that has to initialise Manager early.
                                  object.Add<EarlyUser>();
                                  object.Add<Manager>();
                              }).Instantiate();
    EXPECT_TRUE(root.Require<EarlyUser>().sawInitialized);
    EXPECT_EQ(root.Require<Manager>().initializations, 1);
}

TEST_F(SingletonTest, ADuplicateWaitsUntilTheFirstIsGone) {
    Manager& first = SceneObject::Create("first").Add<Manager>();
    Manager& second = SceneObject::Create("second").Add<Manager>();
    EXPECT_EQ(log.Count("[SingletonComponent] Instance already set for type Manager"), 1);
    EXPECT_EQ(Manager::Instance().Get(), &first);
    EXPECT_EQ(second.initializations, 0);

    first.Object().Destroy();
    RunFrames();
    EXPECT_FALSE(Manager::Exists());
    second.Object().Hide();
    EXPECT_FALSE(Manager::Instance());
    EXPECT_EQ(log.Count("[SingletonComponent] Returning null instance for component of type Manager."), 1);

    // Once shown, the waiting copy takes over at the next lookup, and its count goes from 0 to 1.
    second.Object().Show();
    EXPECT_EQ(Manager::Instance()->initializations, 1);
}

}  // namespace
}  // namespace Rubbleyard
