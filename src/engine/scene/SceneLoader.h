#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

struct SceneDesc {
    std::string name;
    /// Creates the scene's objects. None of their hooks runs until all of them exist.
    std::function<void()> build;
};

/// How far an asynchronous load has come.
struct SceneLoad {
    float progress = 0;
    /// The scene is awake, or a newer load has taken this one's place.
    bool done = false;
};

/// The scenes by build index, and the change from one to another. Persistent objects stay; all others are destroyed.
class SceneLoader final : public System {
public:
    static constexpr int NoScene = -1;

    /// A scene's build index is its place in the list.
    void SetScenes(std::vector<SceneDesc> list) { scenes = std::move(list); }
    bool HasScene(int index) const { return index >= 0 && index < std::ssize(scenes); }
    int ActiveIndex() const { return activeIndex; }

    /// Changes scene over the next frames, replacing any load under way. Throws for an index that does not exist.
    std::shared_ptr<const SceneLoad> LoadAsync(int index);
    /// Changes scene at once. Only between frames.
    void Load(int index);

private:
    friend class World;
    enum class Stage { Wire, Swap, Finish };

    /// Takes a load one stage further, before a frame begins.
    void Advance();

    std::vector<SceneDesc> scenes;
    int activeIndex = NoScene;

    std::shared_ptr<SceneLoad> load;
    int loadIndex = NoScene;
    Stage stage = Stage::Wire;
    std::vector<Ref<SceneObject>> wired;
};

}  // namespace Rubbleyard
