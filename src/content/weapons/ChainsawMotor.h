#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/weapons/WeaponController.h"

namespace Rubbleyard {

/// The sound and the fumes of a chainsaw: it idles while it is carried or moved, and races while it attacks.
class ChainsawMotor final : public Component {
public:
    Ref<WeaponController> saw;
    Ref<AudioSource> sound;
    Ref<ParticleSystem> exhaust;

    void OnUpdate() override {
        const bool running = saw->holder || !saw->rb->IsSleeping();
        throttle = MoveTowards(throttle, saw->isAttackHolding ? 1 : 0, RevRate * Time::Delta());
        sound->pitch = Lerp(IdlePitch, RacingPitch, throttle);
        sound->volume = Lerp(IdleVolume, 1.0f, throttle);
        sound->SetEnabled(running);
        running ? exhaust->Play() : exhaust->Stop();
    }

private:
    static constexpr float RevRate = 5;
    static constexpr float IdlePitch = 0.6f;
    static constexpr float RacingPitch = 1.7f;
    static constexpr float IdleVolume = 0.4f;

    float throttle = 0;
};

}  // namespace Rubbleyard
