#pragma once

#include <optional>

#include "engine/scene/Template.h"
#include "game/core/Singleton.h"
#include "game/weapons/WeaponController.h"

namespace Rubbleyard {

class CameraFreelookController;
class FpsControllerInterface;
class GunController;
class HealthManager;
struct EventData;

/// Holds the player's one weapon in first person: seats it, throws it, reloads it and works its scope.
class FreeLookWeaponController : public Singleton<FreeLookWeaponController>, public IWeaponeHolder {
public:
    /// Given to the player a moment after the scene starts; optional.
    Template<> defaultWeapone;
    /// The one on the same object.
    Ref<Rubbleyard::HealthManager> HealthManager;
    Ref<WeaponController> currentWeapone;
    Ref<Transform> RangedPosition;
    Ref<Transform> StablePosition;
    Ref<Transform> ExplosivePosition;
    /// In scope view `fireArmPosition` takes this one's local position.
    Ref<Transform> armPosition;
    Ref<Transform> fireArmPosition;
    /// The force of a throw.
    float spawmForce = 500;
    /// Scope view is on.
    bool isArming = false;

    /// Throws what is held, then takes the weapon on `weaponObject`, if it has one.
    void AttachWeapone(SceneObject* weaponObject);
    void AttachDefaultWp();
    void ThrowWp();
    void WeaponeClear() override;

    void ArmStart();
    void ArmEnd();

    /// Hiding the rig cuts a reload off.
    void OnEnable() override { ReloadIfEmpty(); }

private:
    void OnInitialize() override;

    CameraFreelookController& Rig() const;
    FpsControllerInterface* Panel() const;
    GunController* HeldGun() const;

    void LetGo();
    void OnArmorUpdated(int count);
    void ReloadIfEmpty();
    Routine Reload();
    void UISightChanged(const EventData& payload);
    void Zoom(float from, float to);
    void MoveArm(const Vec3& to, bool thenHideWeapon);

    /// Where the firing arm rests.
    std::optional<Vec3> startArm;
    /// The overlay of a strong scope is up.
    bool activeHub = false;
    RoutineHandle reloading;
    RoutineHandle zoomTween;
    RoutineHandle armTween;
};

}  // namespace Rubbleyard
