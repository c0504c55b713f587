#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace Rubbleyard {

class WeaponController;

/// Base of the on-screen control panels. A panel holds the input that its controller reads each frame.
class UserControllerInterface : public Component {
public:
    Ref<UiButton> throwWeaponeButton;
    Ref<UiButton> attackButton;
    /// The picture on the attack button.
    Ref<UiImage> attackImage;
    Ref<UiImage> crosshair;
    Ref<Joystick> moveJoystick;
    bool m_Jump = false;
    bool m_Attack = false;
    /// What the throw button does; the panel's owner fills it.
    Event<> m_throw;

    Vec2 m_movementDirection() const { return moveJoystick->Direction(); }

    /// Shows the controls of a weapon, or hides them for none.
    virtual void UpdateWeapone(const WeaponController* wp);

    void AttackPress();
    void AttackRelease() { m_Attack = false; }
    void JumpPress() { m_Jump = true; }
    void JumpRealse() { m_Jump = false; }
    void Throw() { m_throw.Raise(); }

    void ShowCrosshair(bool show) { crosshair->Object().SetShown(show); }
    void EnableWp() { ShowWeaponButtons(true); }
    void DisableWp() { ShowWeaponButtons(false); }

private:
    void ShowWeaponButtons(bool show);
};

/// What the first- and third-person panels share: the ammunition counter and the crouch button.
class OnFootControls {
public:
    bool crouching = false;
    Ref<SceneObject> armorFrameObject;
    Ref<UiText> armor;
    Ref<UiText> wpName;
    Ref<UiImage> wpImage;

    void CrouchPress() { crouching = true; }
    void CrouchRealse() { crouching = false; }

    void ShowArmor(const Sprite& picture, std::string weaponName, std::string ammunition);
    void HideArmor() { armorFrameObject->Hide(); }
    void UpdateArmor(int count) { armor->text = std::to_string(count); }
    /// Shows the counter if the weapon is a gun that has one, and hides it otherwise.
    void ShowArmorOf(const WeaponController* weapon);
};

/// The buttons that climb and sink.
class FlightControls {
public:
    bool UpHolding = false;
    bool DownHolding = false;

    void UpPress() { UpHolding = true; }
    void UpRelease() { UpHolding = false; }
    void DownPress() { DownHolding = true; }
    void DownRelease() { DownHolding = false; }
};

/// A panel for flight alone.
class FreeMovementController : public UserControllerInterface, public FlightControls {
public:
    Ref<UiButton> fpsMoveButton;
};

}  // namespace Rubbleyard
