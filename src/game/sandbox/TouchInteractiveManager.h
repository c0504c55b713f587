#pragma once

#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/Singleton.h"

namespace Rubbleyard {

class InteractionObject;
class SpawnObjectBehavior;
class WeaponController;

/// Gives the first finger its meaning in the world: holding drags, and a tap selects or spawns.
class TouchInteractiveManager : public Singleton<TouchInteractiveManager> {
public:
    LayerMask hitMask = Physics::QueriedLayers;
    /// How far a finger reaches.
    float touchDistance = 10;
    /// How briskly what is dragged follows the finger.
    float moveSpeed = 20;
    /// The kinematic body that follows the finger, and its joint to what is dragged.
    Ref<RigidBody> holderBody;
    Ref<Joint> holdJoint;

    Ref<SpawnObjectBehavior> holdingObject;
    Ref<RagdollDrag::Dragger> characterDragger;
    /// The grab has turned into a drag.
    bool isHolding = false;

    /// True from the moment that something is grabbed.
    bool isDragging() const { return holdingObject || characterDragger; }

    /// What lies at a screen position, or a point far along its ray.
    Vec3 GetPoitingScreenRayPosition(const Vec2& poitingPos) const;

    void OnUpdate() override;

private:
    void OnInitialize() override;

    void OnTouchDown(Vec2 pos);
    void OnTouchUp();
    void FistPointSingleClicked(Vec2 pos);

    static bool AcceptsTouch();
    std::optional<RayHit> Reach(const Vec2& pos) const;
    void RecordGrabPoint(const Vec3& point);
    void Grab(SpawnObjectBehavior& object, const Vec3& point);
    void HoldSetup();
    void Drag();
    void AimDraggedWeapon(WeaponController& weapon);
    void RealeseObject() { holdJoint->Connect(nullptr); }
    /// Ends the grab of a spawned object, and the attack that its drag began.
    void LetGoOfObject();
    /// False when the tap is left for spawning.
    bool SelectAround(const RayHit& tapped);
    static void Select(InteractionObject& object);
    static void Select(const RagdollDrag& character);

    Ref<WeaponController> currentHoldingWpController;
    float deltaBegin = 0;
    Vec3 cameraPositionWhenTouch;
    Vec3 hitPoint;
    /// `hitPoint` as the grabbed body has it.
    Vec3 grabAnchor;
};

}  // namespace Rubbleyard
