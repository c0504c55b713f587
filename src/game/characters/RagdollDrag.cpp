/*
 * Moves a character between standing under its animator and lying limp, and back again. A Dragger
 * on each limb pulls it and makes the body fall; OnUpdate then weakens the muscles and, once no
 * finger holds on, waits for the body to lie still before GetUp returns it to the animator.
 * StartUp waits for the ragdoll to be initialized before it adds the Draggers.
 */
#include "game/characters/RagdollDrag.h"

#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleController.h"
#include "engine/scene/Time.h"
#include "game/characters/CharacterAiController.h"
#include "game/characters/CharacterAnimation.h"
#include "game/core/ConstanceKeyword.h"
#include "game/core/EventData.h"

namespace Rubbleyard {
namespace {

using namespace CharacterAnimation;

constexpr float FallenMuscles = 0.08f;
constexpr float DangleFade = 0.25f;
constexpr float DragBlendTime = 0.125f;
/// In physics steps: how long the gentlest and the firmest drag take to reach the finger.
constexpr float SlowestPull = 50;
constexpr float FastestPull = 1;

constexpr float LyingTolerance = 0.35f;
constexpr float GroundProbeLength = 0.6f;
constexpr float StillSpin = 1;
constexpr float StillSpeed = 0.1f;
constexpr float StillTime = 0.1f;
constexpr float RisingMuscles = 0.8f;
constexpr float RisingBlendTime = 0.1f;
constexpr float RisingHoldTime = 0.5f;

}  // namespace

void RagdollDrag::Dragger::Initialize(RagdollDrag& ragdollCatchDrag, RagdollLimb& ragdollBone) {
    Parent = ragdollCatchDrag;
    toDrag = ragdollCatchDrag.toDrag;
    bone = ragdollBone;
}

void RagdollDrag::Dragger::DragRigidbodyTo(const Vec3& wPos, const std::optional<Vec3>& rigLocalPos) {
    const float power = Parent->DragPower;
    // With DragPower 1.5 this gives 50 - 49 * 0.5 = 25.5 steps, or 0.51 s at a physics step of
    // 0.02 s. Up to 1 it stays at 50 steps. The clamp below keeps the divisor positive even when a
    // power above 2 makes the steps negative.
    const float steps = SlowestPull - (SlowestPull - FastestPull) * std::max(power - 1, 0.0f);
    const float arrival = std::clamp(Time::PhysicsStep * steps, 0.005f, 1.0f);
    RigidBody& body = bone->Body();
    const Vec3 pulled = rigLocalPos ? bone->GetTransform().PointToWorld(*rigLocalPos) : body.Position();
    // The speed that would cover the gap in `arrival` seconds. At power 0.5 half of the old
    // velocity remains, so the limb follows loosely.
    body.SetVelocity(Lerp(body.Velocity(), (wPos - pulled) / arrival, power));

    toDrag->SwitchFreeFall(true);
    toDrag->FadeRagdolledBlend(1, DragBlendTime);
    Parent->dragging = true;
}

void RagdollDrag::Dragger::EndDragging() {
    if (Parent) Parent->dragging = false;
}

void RagdollDrag::OnEnable() {
    if (armPoint) locArmPosition = armPoint->LocalPosition();
}

void RagdollDrag::OnStart() {
    if (toDrag) StartRoutine(StartUp());
}

Routine RagdollDrag::StartUp() {
    while (!toDrag->IsInitialized()) co_await NextFrame();
    // The strength that OnUpdate restores after a fall.
    initialMuscles = toDrag->poseForce;
    for (const Ref<RagdollLimb>& limb : toDrag->Limbs()) limb->Object().Add<Dragger>().Initialize(*this, *limb);
    SetControlling(false);
    TryGetUp();
    clipOverrides = AnimationClipOverrides(GetAnimator().Overrides());
}

void RagdollDrag::OnUpdate() {
    if (!toDrag) return;
    const bool fallen = toDrag->IsFreeFalling();
    if (ChangeMusclesPower) {
        // Changes by at most 1 a second: going limp from 0.75 to 0.08 takes about 0.67 s.
        toDrag->poseForce = MoveTowards(toDrag->poseForce, fallen ? FallenMuscles : initialMuscles, Time::Delta());
    }
    if (!fallen) {
        // Each fall must start its count at zero, which is also what isReady tests for.
        toGetUpElapsed = 0;
        return;
    }
    if (Animate) AnimateDragging();
    if (AutoGetUp && !dragging) TryGetUp();
}

void RagdollDrag::OnDestroy() {
    EventBus::DispatchEvent(ConstanceKeyword::SPAWN_OBJECT_UPDATED, {});
}

Animator& RagdollDrag::GetAnimator() const {
    return *Ref(toDrag->GetAnimator());
}

bool RagdollDrag::IsOnItsFeet() const {
    if (toDrag->IsFreeFalling()) return false;
    const std::string& state = GetAnimator().CurrentState(BodyLayer);
    return state != State::GetUpBack && state != State::GetUpFace;
}

void RagdollDrag::AnimateDragging() {
    Animator* animator = toDrag->GetAnimator();
    if (!animator) return;
    // The parameter set on the next line makes this true only in the first frame of a drag;
    // otherwise the fade would restart in every frame.
    if (dragging && !animator->GetBool(Parameter::Dragging)) animator->CrossFade(State::Falling, DangleFade);
    animator->SetBool(Parameter::Dragging, dragging);
}

void RagdollDrag::TryGetUp() {
    const Lying lying = toDrag->CanGetUp(LyingTolerance);
    if (lying == Lying::NotDown || !toDrag->ProbeGroundBelowHips(GroundMaskForGetup, GroundProbeLength)) return;
    // Movement pauses the count without clearing it. Stillness must add up to more than 0.1 s,
    // which is about seven frames at 60 a second.
    if (Length(toDrag->SpineAngularVelocity()) >= StillSpin || Length(toDrag->SpineVelocity()) >= StillSpeed) return;
    toGetUpElapsed += Time::Delta();
    if (toGetUpElapsed > StillTime) GetUp(lying);
}

void RagdollDrag::GetUp(Lying lying) {
    toGetUpElapsed = 0;
    // Turned before the animator comes back, so that the get-up clip starts along the line in
    // which the body lies.
    toDrag->GetTransform().SetRotation(toDrag->HipsToHeadRotation());
    toDrag->SwitchAnimator(true);
    toDrag->GetUp(0, RisingMuscles, RisingBlendTime);
    toDrag->HoldToAnimator(RisingHoldTime, RisingHoldTime);
    if (Animate && toDrag->GetAnimator()) {
        GetAnimator().Play(lying == Lying::OnBack ? State::GetUpBack : State::GetUpFace, BodyLayer);
    }
}

void RagdollDrag::ControlStart() {
    // The flag goes first: from here on HumanAiController ignores battle changes, and
    // CharacterFooting stops dropping the character.
    SetControlling(true);
    if (AiControler) AiControler->TakeControl();
}

void RagdollDrag::ControlEnd() {
    SetControlling(false);
    if (AiControler) AiControler->RealseControl();
}

void RagdollDrag::SetControlling(bool controlling) {
    isControlling = controlling;
    // The capsule is on only while the player has the character; otherwise the agent, the ragdoll
    // or CharacterFooting moves it.
    m_characterController->SetEnabled(controlling);
    GetAnimator().SetBool(Parameter::IsControlling, controlling);
}

void RagdollDrag::ResetAirmPoint() {
    armPoint->SetLocalPosition(locArmPosition);
}

}  // namespace Rubbleyard
