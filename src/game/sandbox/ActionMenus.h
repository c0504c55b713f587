#pragma once

#include "game/shell/ButtonClick.h"

namespace Rubbleyard {

// Each sits on the root of its kind's menu and acts on the selection. A button does nothing when the selection is gone
// or lacks what it needs.

class CharacterInteractionMenu : public Component {
public:
    Ref<ButtonClick> control;

    void OnStart() override;
};

class RangedInteraction : public Component {
public:
    Ref<ButtonClick> pickupBtn;
    /// Fires once, and leaves the menu open.
    Ref<ButtonClick> activeBtn;

    void OnStart() override;
};

class StableInteraction : public Component {
public:
    Ref<ButtonClick> pickUp;

    void OnStart() override;
};

class ExplosiveInteraction : public Component {
public:
    Ref<ButtonClick> pickupBtn;
    /// Sets it off.
    Ref<ButtonClick> activeBtn;

    /// Offers no pick-up for what cannot be carried.
    void OnEnable() override;
    void OnStart() override;
};

class CarInteraction : public Component {
public:
    Ref<ButtonClick> controlButton;
    /// Lifts the vehicle's reward mark for good, after an advertisement.
    Ref<ButtonClick> rewardButton;

    virtual void TakeControl();

    void OnEnable() override;
    void OnStart() override;

private:
    void Unlock();
};

}  // namespace Rubbleyard
