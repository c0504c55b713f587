/*
 * Grabs what the first finger lands on, turns the grab into a drag once it has lasted long enough,
 * and lets a tap select something or ask for a spawn. The touch events fill `holdingObject` and
 * `characterDragger`; `OnUpdate` polls these two, so clearing both is what ends a drag. A grabbed
 * object hangs by `holdJoint` from the kinematic `holderBody`, which chases the finger, while a
 * limb is handed the target itself. A tap goes through the touch-down path as well, and so grabs
 * briefly before it selects.
 */
#include "game/sandbox/TouchInteractiveManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/core/ConstanceKeyword.h"
#include "game/core/EventData.h"
#include "game/core/GameManager.h"
#include "game/sandbox/InteractionManager.h"
#include "game/sandbox/RewardPickupItem.h"
#include "game/sandbox/SpawnObjectBehavior.h"
#include "game/sandbox/SpawnObjectManager.h"
#include "game/sandbox/TouchEventManager.h"
#include "game/weapons/melee/MeleeWeaponeController.h"

namespace Rubbleyard {

namespace {

// In seconds. The default tap threshold is 0.15, so a press of 0.12 can start a drag and still end
// as a tap.
constexpr float HoldTime = 0.1f;
constexpr float TapRadius = 0.1f;
constexpr float AimDistance = 1000;

RigidBody* BodyOf(const SpawnObjectBehavior& object) {
    return object.Object().GetInParents<RigidBody>();
}

}  // namespace

void TouchInteractiveManager::OnInitialize() {
    TouchEventManager& touches = *TouchEventManager::Instance();
    touches.FirstPointDown.Add(*this, &TouchInteractiveManager::OnTouchDown);
    touches.FirstPointUp.Add(*this, &TouchInteractiveManager::OnTouchUp);
    touches.FirstPointSingleClick.Add(*this, &TouchInteractiveManager::FistPointSingleClicked);
}

bool TouchInteractiveManager::AcceptsTouch() {
    return !TouchEventManager::Instance()->lastClickOnUI && GameManager::Instance()->controlMode != ControlMode::Car;
}

std::optional<RayHit> TouchInteractiveManager::Reach(const Vec2& pos) const {
    return Physics::Raycast(MainCamera().ScreenRay(pos), touchDistance, hitMask);
}

// Places the holder at once instead of moving it, so that a drag starts at the grabbed point and
// not where the last one ended.
void TouchInteractiveManager::RecordGrabPoint(const Vec3& point) {
    holderBody->GetTransform().SetPosition(point);
    hitPoint = point;
}

// The anchor is kept in the body's own space, so it still fits if the body moves before
// `HoldSetup` connects the joint.
void TouchInteractiveManager::Grab(SpawnObjectBehavior& object, const Vec3& point) {
    holdingObject = object;
    RecordGrabPoint(point);
    if (const RigidBody* body = BodyOf(object)) grabAnchor = body->GetTransform().PointToLocal(point);
}

void TouchInteractiveManager::OnTouchDown(Vec2 pos) {
    const std::optional<RayHit> hit = AcceptsTouch() ? Reach(pos) : std::nullopt;
    if (!hit) return;
    if (auto* object = hit->collider->Get<SpawnObjectBehavior>()) Grab(*object, hit->point);
    const SceneObject& root = hit->HitObject().Root();
    // When both the collider and its root carry the behaviour, the root wins, since this second
    // grab overwrites the first.
    if (auto* object = root.Get<SpawnObjectBehavior>()) {
        currentHoldingWpController = root.Get<WeaponController>();
        Grab(*object, hit->point);
    }
    auto* limb = hit->collider->Get<RagdollDrag::Dragger>();
    if (limb && limb->Parent->isAlive) {
        characterDragger = limb;
        RecordGrabPoint(hit->point);
    }
}

void TouchInteractiveManager::OnUpdate() {
    // A weapon that a character snatches from the finger is the character's: the drag ends here.
    if (currentHoldingWpController && currentHoldingWpController->holder) {
        LetGoOfObject();
        std::exchange(currentHoldingWpController, nullptr)->isAttackHolding = false;
    }
    // After a release, the joint is let go here in the next update. `isHolding` has to stay set
    // until then, because `LetGoOfObject` reads it to tell a drag from a tap.
    if (!isDragging()) {
        isHolding = false;
        deltaBegin = 0;
        RealeseObject();
        return;
    }
    deltaBegin += Time::Delta();
    // With frames of 0.04 s the sum runs 0.04, 0.08, 0.12, so the drag begins in the third frame.
    if (deltaBegin > HoldTime && !isHolding) {
        HoldSetup();
        isHolding = true;
    }
    if (isHolding) Drag();
}

void TouchInteractiveManager::HoldSetup() {
    cameraPositionWhenTouch = MainCamera().GetTransform().Position();
    // If an object and a limb were both grabbed, only the object is announced, though `Drag` moves
    // both.
    if (holdingObject) {
        holdJoint->Connect(BodyOf(*holdingObject), grabAnchor);
        holdingObject->OnSelected();
        if (auto* melee = holdingObject->Get<MeleeWeaponeController>()) melee->TpsAttackStart();
        ObjectBus::DispatchEvent(ConstanceKeyword::START_DRAG_OBJECT, holdingObject);
    } else {
        ObjectBus::DispatchEvent(ConstanceKeyword::START_DRAG_OBJECT, characterDragger);
    }
}

void TouchInteractiveManager::Drag() {
    const Camera& camera = MainCamera();
    const Transform& eye = camera.GetTransform();
    // Adds the camera's travel since the drag began to the grab point's present depth. From a
    // depth of 4, moving 1 straight ahead gives 3 + 1 = 4, so the dragged thing stays as far in
    // front as before.
    const float depth = eye.PointToLocal(hitPoint).z + Distance(eye.Position(), cameraPositionWhenTouch);
    const Vec3 target = camera.ScreenToWorld(TouchEventManager::Instance()->firstPointPosition, depth);
    // Covers a share of the remaining way: at speed 20 and a frame of 0.01 s, a fifth of it.
    holderBody->MoveTo(Lerp(holderBody->GetTransform().Position(), target, moveSpeed * Time::Delta()));
    if (characterDragger) characterDragger->DragRigidbodyTo(target);

    WeaponController* weapon = currentHoldingWpController.Get();
    if (weapon && weapon->IsDragControllable) AimDraggedWeapon(*weapon);
}

void TouchInteractiveManager::AimDraggedWeapon(WeaponController& weapon) {
    const TouchEventManager& gestures = *TouchEventManager::Instance();
    const std::span<const Touch> touches = Use<Input>().Touches();
    RigidBody* body = holdJoint->ConnectedBody();
    // The size test has to precede `touches[1]`, as `secondHolding` is a flag of another manager
    // and does not bound this span.
    if (!body || !gestures.secondHolding || touches.size() < 2 || Use<UiSystem>().IsOverUi(touches[1].id)) {
        weapon.SetUnAttack();
        return;
    }
    // It turns about the point by which it hangs, or the joint would wrench it back.
    Transform& pose = body->GetTransform();
    const Vec3 pivot = pose.PointToWorld(grabAnchor);
    pose.LookAlong(GetPoitingScreenRayPosition(gestures.secondPointPosition) - holdJoint->GetTransform().Position());
    // The turn has swung the anchor away from `pivot`; this shift brings it back. An anchor that
    // went from x = 3 to x = 1 moves the body by +2.
    pose.Translate(pivot - pose.PointToWorld(grabAnchor));
    body->SetAngularVelocity({});
    weapon.SetAttack();
}

Vec3 TouchInteractiveManager::GetPoitingScreenRayPosition(const Vec2& poitingPos) const {
    const Ray ray = MainCamera().ScreenRay(poitingPos);
    const std::optional<RayHit> hit = Physics::Raycast(ray, AimDistance, hitMask);
    return hit ? hit->point : ray.PointAt(AimDistance);
}

void TouchInteractiveManager::LetGoOfObject() {
    // The field is emptied before the calls below, so a touch-up that follows a snatched weapon
    // finds nothing and returns.
    SpawnObjectBehavior* object = std::exchange(holdingObject, nullptr).Get();
    if (!object) return;
    if (auto* melee = object->Get<MeleeWeaponeController>()) {
        // A mere tap began no attack, and ending one would set the hammer's storm off.
        if (isHolding) melee->TpsAttackEnd();
        // Releasing a weapon that a character has taken meanwhile would loosen it in that character's hand.
        if (!melee->holder) melee->Release();
    }
    object->OnUnSlected();
}

void TouchInteractiveManager::OnTouchUp() {
    LetGoOfObject();
    if (RagdollDrag::Dragger* limb = std::exchange(characterDragger, nullptr).Get()) limb->EndDragging();
    WeaponController* weapon = std::exchange(currentHoldingWpController, nullptr).Get();
    if (weapon && weapon->IsDragControllable) weapon->SetUnAttack();
}

void TouchInteractiveManager::FistPointSingleClicked(Vec2 pos) {
    if (!AcceptsTouch()) return;
    const std::optional<RayHit> tapped = Reach(pos);
    if (!tapped || !SelectAround(*tapped)) SpawnObjectManager::Instance()->CheckSpawn(pos);
}

// Sweeps a small sphere from the tapped point out along the surface normal, so that things just
// beside or in front of the point count too. The first hit with a limb or a selectable object
// decides.
bool TouchInteractiveManager::SelectAround(const RayHit& tapped) {
    const Ray outwards(tapped.point, tapped.normal);
    for (const RayHit& hit : Physics::SphereCastAll(outwards, TapRadius, touchDistance, hitMask)) {
        if (const auto* limb = hit.collider->Get<RagdollDrag::Dragger>()) {
            // The tap takes no hold of this limb: the release that follows at once would free it again, and it
            // would replace a limb held since the touch began, whose character would stay dragged and never rise.
            Select(*limb->Parent);
            return true;
        }
        const SceneObject& object = hit.HitObject();
        auto* selectable = object.Get<InteractionObject>();
        if (!selectable) {
            // The pickup is looked for on the tapped object, not on the swept one. Returning false
            // means that `CheckSpawn` still follows.
            if (auto* pickup = tapped.HitObject().Get<RewardPickupItem>()) {
                pickup->CheckPickup();
                return false;
            }
            if (object.Parent()) selectable = object.Parent()->Get<InteractionObject>();
        }
        if (selectable) {
            // A dead object uses up the tap as well: `Select` ignores it, but the true result
            // prevents a spawn.
            Select(*selectable);
            return true;
        }
    }
    return false;
}

void TouchInteractiveManager::Select(InteractionObject& object) {
    if (!object.isAlive) return;
    InteractionManager::Instance()->SetInteractionObject(object);
    EventBus::DispatchEvent(ConstanceKeyword::OBJECT_TOUCH);
}

void TouchInteractiveManager::Select(const RagdollDrag& character) {
    if (!character.isAlive) return;
    EventBus::DispatchEvent(ConstanceKeyword::OBJECT_TOUCH);
    InteractionManager::Instance()->SetInteractionObject(character.Require<InteractionObject>());
}

}  // namespace Rubbleyard
