#include "content/scenes/Scenes.h"

#include "content/demos/BladeDemo.h"
#include "content/demos/VoxelDemo.h"
#include "content/maps/Map.h"
#include "content/shell/HomeMenu.h"
#include "content/shell/LoadingScreen.h"

namespace Rubbleyard::Scenes {

std::vector<SceneDesc> All() {
    return {
        {"Splash", BuildSplashScene},           {"Home", BuildHomeScene},
        {"Town", [] { BuildMap(TownPlan()); }}, {"Proving ground", [] { BuildMap(ProvingGroundPlan()); }},
        {"Voxel demo", BuildVoxelDemo},         {"Blade demo", BuildBladeDemo},
    };
}

}  // namespace Rubbleyard::Scenes
