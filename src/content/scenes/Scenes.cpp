#include "content/scenes/Scenes.h"

namespace Rubbleyard::Scenes {

std::vector<SceneDesc> All() {
    std::vector<SceneDesc> scenes;
    scenes.push_back({"Splash", [] {}});

    scenes.push_back({"Home", [] {}});

    scenes.push_back({"Town", [] {}});

    scenes.push_back({"Proving ground", [] {}});

    scenes.push_back({"Voxel demo", [] {}});
    return scenes;
}

}  // namespace Rubbleyard::Scenes
