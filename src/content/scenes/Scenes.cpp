#include "content/scenes/Scenes.h"

#include "content/maps/Map.h"

namespace Rubbleyard::Scenes {

std::vector<SceneDesc> All() {
    std::vector<SceneDesc> scenes;
    scenes.push_back({"Splash", [] {}});

    scenes.push_back({"Home", [] {}});

    scenes.push_back({"Town", [] { BuildMap(TownPlan()); }});

    scenes.push_back({"Proving ground", [] { BuildMap(ProvingGroundPlan()); }});

    scenes.push_back({"Voxel demo", [] {}});
    return scenes;
}

}  // namespace Rubbleyard::Scenes
