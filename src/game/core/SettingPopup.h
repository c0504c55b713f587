#pragma once

#include <vector>

#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/views/View.h"
#include "game/core/Setting.h"
#include "game/shell/UISelectedButtton.h"

namespace Rubbleyard {

/// The settings window. It edits the record in memory, and has it saved and applied when it closes.
class SettingPopup final : public ModalView {
public:
    Ref<UISelectedButtton> sound;
    Ref<UISelectedButtton> music;
    /// By graphic level.
    std::vector<Ref<UISelectedButtton>> grapphicLevelButtons;
    Ref<UISelectedButtton> blood;
    Ref<UISelectedButtton> shadow;
    Ref<UiDropdown> langDrop;
    Ref<UISelectedButtton> invertX;
    Ref<UISelectedButtton> invertY;
    Ref<UiSlider> mouseSensivity;

    void ChangeSound() { Flip(&Setting::SettingData::soundOn, *sound); }
    void ChangeMusic() { Flip(&Setting::SettingData::musicOn, *music); }
    void ChangeBlood() { Flip(&Setting::SettingData::bloodOn, *blood); }
    void ChangeShadow() { Flip(&Setting::SettingData::shadowOn, *shadow); }
    void ChangeInvertX() { Flip(&Setting::SettingData::invertX, *invertX); }
    void ChangeInvertY() { Flip(&Setting::SettingData::invertY, *invertY); }
    void ChangeSensivity();
    /// Also sets blood and shadow to what suits the level.
    void ChangeGraphicLevel(int index);
    void ResetDefault();
    void Close();

    void OnEnable() override { UpdateUI(); }

private:
    void Flip(bool Setting::SettingData::*flag, const UISelectedButtton& button);
    void UpdateUI();
    void UpdateGraphicButtons(int OnIndex);
};

}  // namespace Rubbleyard
