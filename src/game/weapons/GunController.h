#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "game/weapons/Attack.h"
#include "game/weapons/WeaponController.h"

namespace Rubbleyard {

class Animator;
class ParticleSystem;

/// A weapon that fires at a steady rate while its trigger is held. Its ammunition is called armor.
class GunController : public WeaponController {
public:
    /// Only a `single` gun shows a counter.
    enum class ArmorType : std::int32_t { single, energy };

    /// How long a holder takes to refill an empty gun, in seconds.
    static constexpr float ReloadTime = 2;

    /// Its picture beside the counter.
    Sprite thumbSprite;
    /// Raised with the count after every shot and refill.
    Event<int> OnArmorUpdated;
    ArmorType armorType = ArmorType::single;
    /// The muzzle.
    Ref<Transform> m_shotPoint;
    /// Seconds between shots.
    float shotDuration = 0.25f;
    /// Plays "Shoot" in first person; optional.
    Ref<Animator> m_animator;
    std::vector<Ref<ParticleSystem>> m_shoot_effect;
    AudioClip shootSoundClip;
    /// The scatter of first-person shots, in degrees.
    float BulletSpreadAngle = 0;
    /// The push of a hit, and how long it lasts.
    float attackForce = 10;
    float hitDuration = 0.1f;
    float destructionStrength = 10;
    /// Emits one casing a shot; optional.
    Ref<ParticleSystem> casingFx;
    /// The recoil, which moves only a gun that is in no hand.
    float vibrateForce = 500;
    /// Never below 0.
    int currentArmor = 0;
    int maxArmor = 30;
    /// The zoom of its scope.
    float sightRate = 2;
    Vec3 m_LastMuzzlePosition;
    Vec3 MuzzleWorldVelocity;

    bool IsArmorReady() const { return currentArmor > 0; }
    /// What one hit of this gun does.
    Attack HitValues() const {
        return {destructionStrength, hitDuration, attackForce, damage, attackLevel, damageRadius};
    }
    void ResetArmor();
    Vec3 GetShotDirectionWithinSpread(const Transform& shootTransform) const;

    void ApplyFps() override;
    void AppyTps() override;
    /// One shot, whatever the trigger and the count.
    void Active() override { Shot(); }

    /// Full from the first moment, so that a holder that takes it at once does not begin with a reload.
    void OnCreate() override { currentArmor = maxArmor; }
    void OnStart() override;
    void OnUpdate() override;

protected:
    /// Spends a round, ejects its casing and kicks.
    virtual void Shot();

    /// Advances the timer by a frame, and fires if the trigger is held, the period is up and `loaded` is true.
    void RunCadence(bool loaded);
    void TrackMuzzle();
    void SpendRound();
    void EjectAndKick();
    /// In first person only.
    void PlayShootAnimation();
    /// The sound and the muzzle effects.
    void PlayShotEffects();

private:
    void SetRootSolid(bool solid);

    float deltaShot = 0;
};

}  // namespace Rubbleyard
