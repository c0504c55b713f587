/*
 * Runs the countdown as a task: `Active` starts it, `Tick` shows and sounds the seconds, and the
 * blast follows the last of them.
 */
#include "game/weapons/explosives/C4.h"

#include <fmt/core.h>

#include "engine/async/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/WorldText.h"

namespace Rubbleyard {
namespace {

constexpr Color FlashColor{1, 0, 0, 1};
// A little under the second between two ticks, so one flash has faded before the next begins.
constexpr float FlashTime = 0.95f;

}  // namespace

std::string C4::Reading(int seconds) {
    return fmt::format("00:{:02}", seconds);
}

void C4::Active() {
    if (!std::exchange(isCounting, true)) StartTask(ExploisionWaiting(this));
}

// A count of 3 ticks at 3, 2 and 1, then explodes a second after the last tick. Zero or less
// explodes without a tick.
Routine C4::ExploisionWaiting(Ref<C4> self) {
    for (int secondsLeft = self->countDownTime; secondsLeft > 0; --secondsLeft) {
        self->Tick(secondsLeft);
        co_await Seconds(1);
        // The charge may have been destroyed during the wait, so nothing of it may be touched
        // before this check.
        if (!self) co_return;
    }
    if (self->exploisionController) self->exploisionController->DoExploision();
}

void C4::Tick(int secondsLeft) {
    exSoundSource->PlayOneShot(tickTime);
    Tween(*displayRenderer, FlashColor, Color::Clear, {.duration = FlashTime},
          [&display = *displayRenderer](const Color& color) { display.tint = color; });
    timerCountdown->text = Reading(secondsLeft);
}

}  // namespace Rubbleyard
