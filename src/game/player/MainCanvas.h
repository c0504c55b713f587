#pragma once

#include "engine/scene/Template.h"
#include "game/core/Singleton.h"
#include "game/player/ControllerType.h"

namespace Rubbleyard {

class CanvasGroup;
class UiImage;
class UISelectedButtton;
class UserControllerInterface;

/// The HUD around the one slot that holds the current control panel.
class MainCanvas : public Singleton<MainCanvas> {
public:
    Ref<UserControllerInterface> currentShowUIController;
    /// The slot.
    Ref<SceneObject> controllerUiTransform;
    Ref<UISelectedButtton> fightButton;
    Ref<UiImage> bloodFlash;
    Ref<SceneObject> menuObject;
    /// The overlay of a strong scope.
    Ref<CanvasGroup> sniperHub;

    /// Replaces the panel in the slot. Null when the template has no panel.
    UserControllerInterface* ChangeShowController(const Template<>& panelTemplate);
    /// The same, for an owner to which a panel of another kind is none.
    template <class Panel>
    Panel* ChangeShowController(const Template<>& panelTemplate) {
        return dynamic_cast<Panel*>(ChangeShowController(panelTemplate));
    }

    void ShowMenu() { menuObject->Show(); }
    void HideMenu() { menuObject->Hide(); }
    void HomeClick();
    void ReloadScene();
    void SettingClick();
    void ChangeFpsMode(ControllerType mode);

    void FlashBlood();
    void ActiveHub();
    void DisableHub();

private:
    void OnInitialize() override;

    void FightButtonClick();
    void FadeHub(float from, float to);

    RoutineHandle flashTween;
    RoutineHandle hubTween;
};

}  // namespace Rubbleyard
