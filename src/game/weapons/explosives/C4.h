#pragma once

#include "game/weapons/explosives/ThrownExplosive.h"

namespace Rubbleyard {

class AudioSource;
class Renderer;
class WorldText;

/// A charge that counts down on its display, with a tick and a red flash each second.
class C4 final : public ThrownExplosive {
public:
    Ref<WorldText> timerCountdown;
    Ref<Renderer> displayRenderer;
    /// In seconds.
    int countDownTime = 15;
    bool isCounting = false;
    AudioClip tickTime;
    Ref<AudioSource> exSoundSource;

    /// What the display reads with that many seconds to go.
    static std::string Reading(int seconds);

    /// Starts the countdown, unless it has been started before.
    void Active() override;

protected:
    void Arm() override { Active(); }

private:
    /// A task, so that the count goes on while the charge is put away with the hand that holds it.
    static Routine ExploisionWaiting(Ref<C4> self);
    void Tick(int secondsLeft);
};

}  // namespace Rubbleyard
