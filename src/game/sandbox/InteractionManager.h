#pragma once

#include "engine/physics/Physics.h"
#include "game/characters/RagdollDrag.h"
#include "game/core/Singleton.h"
#include "game/sandbox/InteractionObject.h"

namespace Rubbleyard {

class ButtonClick;
class InteractiveMenuDirect;

/// Holds the one selection in the world. A tap opens its action menu; a probe through the middle of the screen offers
/// a button for vehicles and characters.
class InteractionManager : public Singleton<InteractionManager> {
public:
    Ref<InteractionObject> currrentIteractionObject;
    LayerMask rayCastInteractiveMask = Physics::QueriedLayers;
    float raycastDistance = 5;
    /// The probe may change the selection.
    bool rayCastInteractive = true;
    Ref<InteractiveMenuDirect> UI;
    Ref<ButtonClick> rayInteractiveButton;
    /// The reward mark on that button.
    Ref<SceneObject> rayReward;

    void SetInteractionObject(InteractionObject& selectedObject);
    void ClearSelection();
    /// Hands a vehicle to the player, unless it is a wreck.
    static void TakeVehicle(InteractionObject& vehicle);

    void ShowRayInteractive();
    void HideRayInteractive();
    void RayInteractiveClick();
    /// Takes control of the selection.
    void ActiveRay();

    void OnFixedUpdate() override;

private:
    void OnInitialize() override;

    void Probe();
    void OfferObject(InteractionObject& object);
    void OfferCharacter(RagdollDrag::Dragger& limb);
    /// Hides the button when the selection has been cleared, has died or is gone.
    bool CheckSelection();
    void OnRewardResult(bool success);

    /// The limb that the probe found last.
    Ref<RagdollDrag::Dragger> currentDragger;
    float deltaRay = 0;
    bool isShowRayInteractive = false;
};

}  // namespace Rubbleyard
