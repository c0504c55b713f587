/*
 * Changes scene in three stages, one for each `Advance`: wire the new objects while dormant,
 * unload the old scene and wake the new one, then mark the load done. `load` is null when no
 * change is under way. `LoadAsync` goes back to the first stage whatever was in progress, and
 * `Load` runs the same stages in one loop.
 */
#include "engine/scene/SceneLoader.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/Failure.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Rubbleyard {
namespace {

constexpr float ProgressWhenWired = 0.9f;

}  // namespace

std::shared_ptr<const SceneLoad> SceneLoader::LoadAsync(int index) {
    if (!HasScene(index)) throw std::out_of_range("no scene has the build index " + std::to_string(index));
    if (load) load->done = true;
    // `Unload` passes over dormant roots, so objects wired for the replaced load have to be
    // discarded here.
    Scene::Discard(std::exchange(wired, {}));
    load = std::make_shared<SceneLoad>();
    loadIndex = index;
    stage = Stage::Wire;
    return load;
}

void SceneLoader::Load(int index) {
    const std::shared_ptr<const SceneLoad> started = LoadAsync(index);
    while (!started->done) Advance();
}

void SceneLoader::Advance() {
    if (!load) return;
    switch (stage) {
        case Stage::Wire:
            // If `build` throws a standard exception, `Wire` discards what was made, `wired` stays
            // empty, and the change goes on.
            Guarded(*this, [this] { wired = Scene::Current().Wire(scenes[loadIndex].build); });
            load->progress = ProgressWhenWired;
            stage = Stage::Swap;
            break;
        case Stage::Swap:
            // Settled first, since a hook of the new scene may ask for the next load.
            load->progress = 1;
            stage = Stage::Finish;
            activeIndex = loadIndex;
            Scene::Current().Unload();
            World::Current().RunSystems(&System::OnSceneChanged);
            Log::Info("Loaded the scene {}", scenes[activeIndex].name);
            Scene::Wake(std::exchange(wired, {}));
            break;
        case Stage::Finish: std::exchange(load, nullptr)->done = true; break;
    }
}

}  // namespace Rubbleyard
