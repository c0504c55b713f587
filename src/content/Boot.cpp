/*
 * Starts the game in a fixed order: the mesh sizes, scene list and shell views are in place, and
 * the persistent objects made, before the loader is asked for the first scene. Both public
 * overloads end in the same steps and differ only in the scene list and the index to load.
 */
#include "content/Boot.h"

#include "content/ads/AdObjects.h"
#include "content/shell/LoadingScreen.h"
#include "content/shell/Shell.h"
#include "content/ui/SystemToast.h"
#include "engine/render/Quality.h"

namespace Rubbleyard {
namespace {

// No building of the game is 60 m across, and no piece of rubble 4 m.
constexpr MeshSizes GameMeshSizes{.land = 60, .debris = 4};

void CreatePersistentObjects() {
    SystemToastTemplate().Instantiate().MakePersistent();
    CreateAdObjects();
}

void Boot(std::vector<SceneDesc> scenes, int firstScene) {
    Use<Quality>().meshSizes = GameMeshSizes;
    SceneLoader& loader = Use<SceneLoader>();
    loader.SetScenes(std::move(scenes));
    RegisterShellViews();
    CreatePersistentObjects();
    CreateLoading(firstScene == Scenes::Splash);
    loader.Load(firstScene);
}

}  // namespace

void BootGame(int firstScene) {
    Boot(Scenes::All(), firstScene);
}

void BootGame(std::function<void()> build) {
    std::vector<SceneDesc> scenes = Scenes::All();
    // Taken before the push, the size is the index that the added scene will get: after five
    // scenes, 0 to 4, it is 5.
    const auto index = static_cast<int>(scenes.size());
    scenes.push_back({"Further", std::move(build)});
    Boot(std::move(scenes), index);
}

}  // namespace Rubbleyard
