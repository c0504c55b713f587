#include "game/characters/CharacterFooting.h"

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/scene/Time.h"
#include "game/characters/CharacterAnimation.h"
#include "game/characters/RagdollDrag.h"

namespace Rubbleyard {
namespace {

using namespace CharacterAnimation;

/// The ground is looked for from this high above the feet, which may stand a little inside it.
constexpr float ProbeHeight = 0.3f;
/// Slower than this it is only a step down.
constexpr float FallingSpeed = 1.5f;
/// The limbs could not keep up with more.
constexpr float TopFallSpeed = 12;

}  // namespace

void CharacterFooting::OnUpdate() {
    const bool carried = ragdoll->isControlling || ragdoll->toDrag->IsFreeFalling() || (agent && agent->IsOnMesh());
    if (carried) {
        fallSpeed = 0;
    } else {
        Fall();
    }
    if (ragdoll->isControlling) return;
    Animator& animator = ragdoll->GetAnimator();
    animator.SetBool(Parameter::Jump, false);
    animator.SetBool(Parameter::FreeFall, fallSpeed > FallingSpeed);
    animator.SetBool(Parameter::Grounded, fallSpeed == 0);
}

void CharacterFooting::Fall() {
    fallSpeed = std::min(fallSpeed - Physics::Gravity().y * Time::Delta(), TopFallSpeed);
    float drop = fallSpeed * Time::Delta();
    const Ray down{GetTransform().Position() + Axis::Up * ProbeHeight, Axis::Down};
    if (const auto hit = Physics::Raycast(down, ProbeHeight + drop, ground, Triggers::Ignore)) {
        drop = std::max(hit->distance - ProbeHeight, 0.0f);
        fallSpeed = 0;
    }
    GetTransform().Translate(Axis::Down * drop);
}

}  // namespace Rubbleyard
