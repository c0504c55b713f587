/*
 * Runs a blade that grows and shrinks, bends behind its swing, flickers, and cuts tagged objects
 * in two. StartUp finds the child objects and must come before the rest, so Enable and Disable
 * both call it. OnUpdate trails boneTarget behind the blade's end, and the distance between them
 * drives both the bending and the swing sound. A cut spans two contacts: OnBladeEnter stores the
 * entry point in collStartPoint, and OnBladeExit passes the object to Slice, which lays the
 * cutting plane through that point and the blade's two ends.
 */
#include "game/blade/LaserSword.h"

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "game/blade/MeshSlicer.h"

namespace Rubbleyard::Tavrensk {
namespace {

/// How far the bend target lags, in metres, before the blade bends and before a swing is heard.
constexpr float BendingLag = 0.1f;
constexpr float AudibleLag = 0.7f;
constexpr float SettlingLead = 0.1f;
constexpr float RestingRoll = 269.7f;

Transform& ChildOf(const Component& parent, std::string_view name) {
    return Ref(parent.Object().FindChild(name))->GetTransform();
}

bool IsBlade(const Collider& other) {
    return other.Object().GetLayer() == Layers::LaserSword;
}

}  // namespace

void LaserSword::StartUp() {
    // A set laserCollider marks that setup has run, so it must be set before the call to Enable
    // below, which comes back here.
    if (laserCollider) return;
    laserTrans = ChildOf(*this, LaserName);
    rigTrans = ChildOf(*laserTrans, RigName);
    laserBone = ChildOf(*rigTrans, BoneName);
    origin = ChildOf(*rigTrans, OriginName);
    laserCollider = laserTrans->Require<LaserCollider>();
    laserCollider->OnCollEnter.Add(*this, &LaserSword::OnBladeEnter);
    laserCollider->OnCollStay.Add(*this, &LaserSword::OnBladeStay);
    laserCollider->OnCollExit.Add(*this, &LaserSword::OnBladeExit);

    // Off first, or Enable would take the blade as already shown and return without starting it.
    SetEnabled(false);
    laserCollider->Enable(false);
    rigTrans->SetLocalScale({});
    laserBone->SetLocalRotation(origin->LocalRotation());
    if (enableAtStart) Enable();
}

void LaserSword::Enable() {
    StartUp();
    Log::Info("Enable");
    if (IsEnabled()) return;
    // Starts at the blade's end, so that a move made while the blade was off doesn't count as a
    // swing.
    boneTarget = origin->Position();
    hitAudioTimer = 0;
    Switch(true);
    StartRoutine(ScaleRig(laserShowTime, curveScaleUp));
}

void LaserSword::Disable() {
    StartUp();
    if (!IsEnabled()) return;
    Switch(false);
    // Put out here as well, so that the flare doesn't depend on OnBladeExit to end with the blade.
    if (contactLensFlare) contactLensFlare->SetEnabled(false);
    StartRoutine(ScaleRig(laserHideTime, curveScaleDown));
}

void LaserSword::Switch(bool on) {
    // Comes before the collider: OnBladeExit checks IsEnabled, so an exit raised by switching the
    // collider off cuts nothing.
    SetEnabled(on);
    laserCollider->Enable(on);
    if (audioIdle) {
        audioIdle->SetEnabled(on);
        audioIdle->Play();
    }
    Play(clipShowHide);
    if (laserLight) laserLight->SetEnabled(on);
    for (const Ref<ParticleSystem>& particles : {lightning_particle, smoke_particle}) {
        if (!particles || !particles->Object().IsActive()) continue;
        on ? particles->Play() : particles->Stop();
    }
}

Routine LaserSword::ScaleRig(float duration, Curve curve) {
    float time = 0;
    while (time < duration) {
        // Held to the duration, so that the last step lands on the curve's end: with 0.3 seconds
        // and steps of 0.2, the curve is read at 0.67 and then at 1.
        time = std::min(time + Time::Delta(), duration);
        rigTrans->SetLocalScale(Vec3(curve.Evaluate(time / duration)));
        co_await NextFrame();
    }
}

void LaserSword::Play(const AudioClip& clip) {
    if (audioInstant && clip) audioInstant->PlayOneShot(clip);
}

void LaserSword::OnUpdate() {
    boneTarget = Lerp(boneTarget, origin->Position(), lerpTime);
    const float lag = Distance(boneTarget, origin->Position());
    Bend(lag);

    hitAudioTimer += Time::Delta();
    if (hitAudioTimer > hitSoundCooldown && lag > AudibleLag) {
        hitAudioTimer = 0;
        Play(clipMove);
    }
}

void LaserSword::Bend(float lag) {
    if (lag > BendingLag) {
        reset = false;
        currentTime = 0;
    }
    if (reset) {
        laserBone->SetLocalRotation(Quat::Euler(0, 0, RestingRoll));
    } else {
        // The bone's right axis points away from the target, which turns its left axis, the one
        // along the blade, towards it.
        laserBone->SetRotation(Quat::Between(Axis::Right, laserBone->Position() - boneTarget));
        // Used by the next frame's Lerp: at 60 frames a second, 18 / 60 closes 0.3 of the gap.
        lerpTime = Time::Delta() * laserFadeSpeed;
    }
    currentTime += Time::Delta();
    // With lerpTime at 0.3, the bone goes back to rest about 0.2 seconds after the lag was last
    // above BendingLag.
    if (currentTime > lerpTime - SettlingLead) reset = true;
}

void LaserSword::OnFixedUpdate() {
    if (!flickering) return;
    flickTimer += Time::Delta();
    if (flickTimer <= flickRate) return;
    flickTimer = 0;
    const float thickness = Random().Real(flickMin, 1);
    // The y axis keeps its full scale, so a flicker thins the blade without shortening it.
    rigTrans->SetLocalScale({thickness, 1, thickness});
    if (laserLight) laserLight->intensity = thickness * lightMultiplier;
}

void LaserSword::OnBladeEnter(Collider& other) {
    onTriggerEnter.Raise(other);
    if (IsBlade(other)) Play(clipHit);
    if (!Slices(other)) return;
    collStartPoint = other.WorldBounds().ClosestPoint((laserTrans->Position() + origin->Position()) / 2.0f);
    OnSliceStart.Raise(collStartPoint);
    Play(clipHit);
}

void LaserSword::OnBladeStay(Collider& other) {
    onTriggerStay.Raise(other);
    if (!IsBlade(other) || !contactLensFlare) return;
    if (const auto hit = Physics::Linecast(laserTrans->Position(), origin->Position(), {Layers::LaserSword})) {
        contactLensFlare->SetEnabled(true);
        contactLensFlare->brightness = Random().Real(lensMin, lensMax);
        contactLensFlare->GetTransform().SetPosition(hit->point);
    }
}

void LaserSword::OnBladeExit(Collider& other) {
    onTriggerExit.Raise(other);
    if (IsBlade(other) && contactLensFlare) contactLensFlare->SetEnabled(false);
    if (IsEnabled() && Slices(other)) Slice(other);
}

bool LaserSword::Slices(const Collider& other) const {
    return slicing && other.IsEnabled() && other.HasTag(sliceTag);
}

void LaserSword::Slice(Collider& target) {
    const auto* renderer = target.Get<MeshRenderer>();
    if (!renderer || renderer->materials.empty()) return;
    const Vec3 oneEnd = laserTrans->Position();
    const Vec3 otherEnd = origin->Position();
    // Entry at (0, 0, 0) and blade ends at (0, 0, 1) and (1, 0, 1) give the normal (0, 1, 0), a
    // level cut.
    const Vec3 normal = Normalized(Cross(oneEnd - collStartPoint, otherEnd - collStartPoint));
    // Taking the first material relies on the check above that there is one.
    const MaterialPtr cap = slicedMaterial ? slicedMaterial : renderer->materials.front();
    const auto pieces =
        MeshSlicer::CutIntoPieces(target.Object(), (collStartPoint + oneEnd + otherEnd) / 3.0f, normal, cap);
    if (!pieces) return;

    // Off at once: until the frame ends it would shove the new piece, and could be cut a second time.
    target.SetEnabled(false);
    target.Remove();
    for (SceneObject* piece : *pieces) FitPiece(*piece, target.Object().GetLayer());
    OnSliceEnd.Raise(*pieces->front(), *pieces->back());
}

void LaserSword::FitPiece(SceneObject& piece, Layer layer) const {
    piece.SetLayer(layer);
    // Slices goes by the tag, so taking it away keeps a piece from being cut again.
    piece.SetTag(sliceablePieces ? sliceTag : Tags::Untagged);
    if (attachRigidBodies && !piece.Get<RigidBody>()) piece.Add<RigidBody>();
    const MeshPtr& mesh = piece.Require<MeshRenderer>().mesh;
    // A hull needs points, so an empty piece gets no collider.
    if (!attachColliders || mesh->IsEmpty()) return;
    auto& collider = piece.Add<MeshCollider>(mesh, true);
    if (slicedPhysicMaterial) collider.SetMaterial(*slicedPhysicMaterial);
}

}  // namespace Rubbleyard::Tavrensk
