#include "content/player/PlayerSounds.h"

#include "engine/audio/AudioMixer.h"
#include "engine/physics/CapsuleController.h"
#include "engine/scene/Time.h"
#include "game/characters/RagdollDrag.h"
#include "game/characters/TPSWeaponeController.h"
#include "game/core/GameManager.h"
#include "game/player/CameraFreelookController.h"
#include "game/player/CharacterThirdController.h"
#include "game/player/FreeLookWeaponController.h"
#include "game/weapons/WeaponController.h"

namespace Rubbleyard {
namespace {

constexpr float Stride = 1.7f;
/// In metres a second. Kerbs and stairs are taken more gently, and make no sound of their own.
constexpr float LeapSpeed = 3;
/// Seconds between the sounds of wounds, which a burst deals many times a second.
constexpr float CryInterval = 0.3f;

void Play(const AudioClip& clip) {
    Use<AudioMixer>().PlayOneShot(clip);
}

}  // namespace

void PlayerSounds::OnHealthChanged(float fraction) {
    if (fraction >= std::exchange(health, fraction) || Time::Now() < nextCryTime) return;
    nextCryTime = Time::Now() + CryInterval;
    Play(CommonSounds::Hurt);
}

void PlayerSounds::OnLateUpdate() {
    const CameraFreelookController& rig = *game->freelookController;
    const RagdollDrag* host = game->characterThirdController->currentCharacter.Get();
    const Ref<CapsuleController> capsule = host ? host->m_characterController : rig.m_characterController;
    const Ref<WeaponController> weapon =
        host ? host->m_tpsweaponeController->currentWeapone : rig.weaponController->currentWeapone;
    if (std::exchange(body, capsule) != capsule) held = weapon;
    if (!body || !body->IsRunning()) return;
    if (!host || host->IsOnItsFeet()) FollowFeet(host == nullptr);
    FollowHand(weapon.Get());
}

void PlayerSounds::FollowFeet(bool inRig) {
    const Vec3& velocity = body->Velocity();
    const bool wasGrounded = std::exchange(grounded, body->IsGrounded());
    if (wasGrounded && !grounded && velocity.y > LeapSpeed) Play(CommonSounds::Jump);
    if (!wasGrounded && grounded && fallSpeed > LeapSpeed) Play(CommonSounds::Landing);
    fallSpeed = -velocity.y;

    // In a possessed character its own steps are heard, as anyone's are.
    if (!inRig || !grounded) {
        footfalls.Halt();
        return;
    }
    footfalls.Walk(*feet, Length(Horizontal(velocity)) * Time::Delta(), Stride);
}

void PlayerSounds::FollowHand(WeaponController* weapon) {
    if (held.Get() != weapon) Play(weapon ? CommonSounds::PickUp : CommonSounds::Throw);
    held = weapon;
}

}  // namespace Rubbleyard
