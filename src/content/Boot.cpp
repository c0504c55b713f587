#include "content/Boot.h"

#include "content/ads/AdObjects.h"
#include "content/shell/LoadingScreen.h"
#include "content/shell/Shell.h"
#include "content/ui/SystemToast.h"

namespace Rubbleyard {
namespace {

void CreatePersistentObjects() {
    SystemToastTemplate().Instantiate().MakePersistent();
    CreateAdObjects();
}

void Boot(std::vector<SceneDesc> scenes, int firstScene) {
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
    const auto index = static_cast<int>(scenes.size());
    scenes.push_back({"Further", std::move(build)});
    Boot(std::move(scenes), index);
}

}  // namespace Rubbleyard
