#include "content/maps/Population.h"

#include "content/characters/Characters.h"
#include "content/weapons/Guns.h"
#include "content/weapons/Melee.h"
#include "game/characters/CharacterAutoSpawner.h"
#include "game/core/Layers.h"
#include "game/sandbox/LoadVoxelSceneHelper.h"
#include "game/sandbox/NavigationSurfaceUpdater.h"

namespace Rubbleyard {
namespace {

/// Leaves out the roofs and the crowns of the trees, to which no way leads.
constexpr float HighestWalk = 5;
/// What is lighter just gets kicked aside.
constexpr float LightestObstacle = 10;
/// Running into anything this heavy, such as a parked car, lays a character out for good.
constexpr float DangerousMass = 80;
constexpr float VehicleBerth = 1;
/// Seconds between bakes, by which the mesh keeps up with parked vehicles and broken walls.
constexpr float BakePeriod = 30;
constexpr float WeaponDropHeight = 0.3f;

NavigationSurface& CreateSurface(LoadVoxelSceneHelper& buildUp) {
    constexpr float Edge = GroundPlan::HalfSide;
    SceneObject& object = SceneObject::Create("Navigation");
    auto& surface = object.Add<NavigationSurface>();
    surface.bakeOnStart = false;
    surface.layers = {Layers::Default, Layers::Ground};
    surface.obstacleMass = LightestObstacle;
    surface.bodyMargin = {{DangerousMass / 2, 0}, {DangerousMass, VehicleBerth}};
    surface.bakeDesc.volume = {{-Edge, -1, -Edge}, {Edge, HighestWalk, Edge}};

    auto& updater = object.Add<NavigationSurfaceUpdater>();
    updater.meshSurface = surface;
    buildUp.onBuilt.Add(
        updater, [&updater] { updater.CallRepeating(&NavigationSurfaceUpdater::UpdateSurfaceMesh, 0, BakePeriod); });
    return surface;
}

void CreateSpawner(const MapPlaces& places, NavigationSurface& surface) {
    auto& spawner = SceneObject::Create("Auto spawner").Add<CharacterAutoSpawner>();
    const auto looks = Characters::All();
    spawner.avaiableCharacterToSpawn.assign(looks.begin(), looks.end());
    spawner.maxSpawn = places.population;
    for (const Site& site : places.characters) {
        spawner.transforms.emplace_back(spawner.Object().AddChild("Spawn point", site.Position()).GetTransform());
    }

    for (std::size_t i = 0; i < places.residents; ++i) {
        const Site& site = places.characters.at(places.characters.size() - 1 - i);
        SceneObject& resident = looks[i % looks.size()].Instantiate({site.Position(), site.Rotation()}).Object();
        spawner.spawnedList.emplace_back(resident.Require<HumanAiController>());
        // Without a mesh to choose a point on, its first walk would be to the world's origin.
        resident.Hide();
        surface.onBaked.Add(resident, &SceneObject::Show);
    }
}

/// Only what a strolling character can carry without harm, since the characters who wander pick up what they pass: a
/// chainsaw's blade cuts whatever it touches in any hand, and one carried past a barrel would blow up the square.
void DropWeapons(const std::vector<Site>& sites) {
    const std::vector<Template<>> weapons{Guns::Shotgun(), Melee::Hammer(), Guns::Rifle(), Guns::BeltFedGun()};
    const Quat onItsSide = Quat::Euler(0, 0, FullTurn / 4);
    for (std::size_t i = 0; i < sites.size(); ++i) {
        weapons[i % weapons.size()].Instantiate({sites[i].Position(WeaponDropHeight), sites[i].Rotation() * onItsSide});
    }
}

}  // namespace

void Populate(const MapPlaces& places, LoadVoxelSceneHelper& buildUp) {
    CreateSpawner(places, CreateSurface(buildUp));
    DropWeapons(places.weapons);
}

}  // namespace Rubbleyard
