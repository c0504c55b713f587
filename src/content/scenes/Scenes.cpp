#include "content/scenes/Scenes.h"

#include "content/demos/BladeDemo.h"
#include "content/demos/VoxelDemo.h"
#include "content/maps/Map.h"
#include "content/shell/HomeMenu.h"
#include "content/shell/LoadingScreen.h"

namespace Rubbleyard::Scenes {

std::vector<SceneDesc> All() {
    std::vector<SceneDesc> scenes;
    scenes.push_back({"Splash", BuildSplashScene});

    scenes.push_back({"Home", BuildHomeScene});

    scenes.push_back({"Town", [] { BuildMap(TownPlan()); }});

    scenes.push_back({"Proving ground", [] { BuildMap(ProvingGroundPlan()); }});

    scenes.push_back({"Voxel demo", BuildVoxelDemo});

    scenes.push_back({"Blade demo", BuildBladeDemo});
    return scenes;
}

}  // namespace Rubbleyard::Scenes
