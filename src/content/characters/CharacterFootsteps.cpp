#include "content/characters/CharacterFootsteps.h"

#include "content/characters/BodyClips.h"
#include "content/characters/HumanController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/characters/CharacterAnimation.h"
#include "game/characters/RagdollDrag.h"

namespace Rubbleyard {
namespace {

/// Below this the gait is mostly standing, and the feet shuffle without a sound.
constexpr float LeastAudibleSpeed = 0.5f;

std::uint64_t walkersMade = 0;

}  // namespace

void CharacterFootsteps::OnStart() {
    // Each character's own sequence, so that a crowd does not step in unison.
    footfalls = Footfalls(CommonSounds::Steps(), ++walkersMade);
}

void CharacterFootsteps::OnUpdate() {
    using namespace CharacterAnimation;
    Animator& animator = character->GetAnimator();
    const float speed = animator.GetFloat(Parameter::Speed);
    const bool onFoot = character->isAlive && character->IsOnItsFeet() && animator.GetBool(Parameter::Grounded) &&
                        animator.CurrentState(BodyLayer) == OnFootState;
    if (!onFoot || speed < LeastAudibleSpeed) {
        footfalls.Halt();
        return;
    }
    footfalls.Walk(*feet, speed * Time::Delta(), BodyClips::StepLength(speed));
}

}  // namespace Rubbleyard
