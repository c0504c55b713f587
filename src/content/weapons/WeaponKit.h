#pragma once

#include <string>
#include <string_view>

#include "content/voxels/Palette.h"
#include "game/sandbox/SpawnObject.h"
#include "game/weapons/GunController.h"

// What all weapon templates share. A weapon's model points along +z and has the middle of its grip at its pivot. It may
// mark "Support", where the player's left hand goes. A gun's model marks "Muzzle", and "Ejector" if it throws casings.

namespace Rubbleyard {

/// The names of the objects that the kit makes.
namespace WeaponParts {
/// Holds all that is drawn, so that a clip which moves it leaves the aim alone. The player's right hand follows it.
inline constexpr std::string_view Model = "Model";
/// Below `Model`. The player's left hand follows it.
inline constexpr std::string_view Support = "Support";
}  // namespace WeaponParts

namespace Crosshairs {
inline const Sprite Cross = Sprite::File("Icons/CrossSight.png");
inline const Sprite Ring = Sprite::File("Icons/RingSight.png");
inline const Sprite Dot = Sprite::File("Icons/DotSight.png");
}  // namespace Crosshairs

struct WeaponDesc {
    /// The name of its model and icon, and of a gun's sound.
    std::string model;
    WeaponController::AttachCategories category = WeaponController::AttachCategories::Ranged;
    /// A throw is one fixed push, so a heavy weapon only drops at the thrower's feet.
    float mass = 1.6f;
};

/// How a character carries a gun.
enum class Carry { Pistol, Rifle, Heavy };

/// The first-person kick of a shot.
struct Recoil {
    /// Metres backwards.
    float push = 0.04f;
    /// Degrees that the muzzle rises.
    float climb = 3;
    /// Until the gun is at rest again.
    float seconds = 0.15f;
};

struct GunDesc {
    std::string model;
    float mass = WeaponDesc().mass;
    Carry carry = Carry::Rifle;
    Recoil recoil;
    /// Plays in place of the recoil, if set. It is named "Shoot".
    SharedClip shootClip;
    /// 0 for no flash.
    float flashSize = 1;
    Color flashColor = Palette::Amber;
    Color casingColor = Palette::Gold;
};

/// Makes the root that `weapon` is on a loose weapon that can be grabbed, selected and picked up, and that goes by the
/// root's name: a body, a box collider, the model, the tag for the AI, and the sprites that suit its category.
void FitWeapon(WeaponController& weapon, const WeaponDesc& desc);

/// As `FitWeapon`, with a muzzle, flash, casings, recoil, sound, thumbnail and a character's way of aiming it.
void FitGun(GunController& gun, const GunDesc& desc);

/// Adds a `T` to a template's root and fits it out. What it does to its targets is the caller's to set.
template <std::derived_from<WeaponController> T>
T& MakeWeapon(SceneObject& root, const WeaponDesc& desc) {
    T& weapon = root.Add<T>();
    FitWeapon(weapon, desc);
    return weapon;
}

template <std::derived_from<GunController> T>
T& MakeGun(SceneObject& root, const GunDesc& desc) {
    T& gun = root.Add<T>();
    FitGun(gun, desc);
    return gun;
}

/// The object named `WeaponParts::Model`, for adding further visible parts.
SceneObject& ModelOf(const WeaponController& weapon);

/// The catalogue's entry for a weapon, with the icon of `model`.
SpawnObject WeaponEntry(Template<> weapon, std::string_view model, Categories category = Categories::Ranged);

}  // namespace Rubbleyard
