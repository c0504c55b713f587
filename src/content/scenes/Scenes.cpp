/*
 * Pairs the name of each scene with the function that builds it; a map is built from its plan and
 * then given its ambience.
 */
#include "content/scenes/Scenes.h"

#include "content/audio/Ambience.h"
#include "content/audio/CommonSounds.h"
#include "content/demos/BladeDemo.h"
#include "content/demos/VoxelDemo.h"
#include "content/maps/Map.h"
#include "content/shell/HomeMenu.h"
#include "content/shell/LoadingScreen.h"

namespace Rubbleyard::Scenes {
namespace {

void BuildMapWithAmbience(const MapPlan& plan, const AudioClip& bed) {
    BuildMap(plan);
    AddAmbience(bed);
}

}  // namespace

std::vector<SceneDesc> All() {
    // A scene's place here is its index, so Town, the third, has to be 2 in the header. An entry
    // put in the middle shifts all those after it.
    return {
        {"Splash", BuildSplashScene},
        {"Home", BuildHomeScene},
        {"Town", [] { BuildMapWithAmbience(TownPlan(), CommonSounds::TownAmbience); }},
        {"Proving ground", [] { BuildMapWithAmbience(ProvingGroundPlan(), CommonSounds::ProvingGroundAmbience); }},
        {"Voxel demo", BuildVoxelDemo},
        {"Blade demo", BuildBladeDemo},
    };
}

}  // namespace Rubbleyard::Scenes
