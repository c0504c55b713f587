/*
 * Edits the shared settings record directly and redraws every control from it, so the window holds
 * no copy that could go stale. A change made here is stored at the latest by Close, which applies
 * the whole record.
 */
#include "game/core/SettingPopup.h"

#include "game/shell/MainNavigationController.h"

namespace Rubbleyard {
namespace {

constexpr int LowLevel = 0;
constexpr int HighLevel = 2;

Setting::SettingData& Record() {
    return Setting::Instance()->currentSetting;
}

}  // namespace

void SettingPopup::Flip(bool Setting::SettingData::*flag, const UISelectedButtton& button) {
    // The new value is the opposite of what the button shows, not of what the record holds, so the
    // redraw afterwards must keep the two in step.
    Record().*flag = !button.isOn;
    UpdateUI();
}

void SettingPopup::ChangeSensivity() {
    Record().mousSensivity = mouseSensivity->Value();
}

void SettingPopup::ChangeGraphicLevel(int index) {
    Setting::SettingData& record = Record();
    record.graphicLevel = index;
    // Level 0 turns both off, 1 gives blood without shadow, 2 gives both. Any other index leaves
    // the two flags alone.
    if (index >= LowLevel && index <= HighLevel) {
        record.shadowOn = index == HighLevel;
        record.bloodOn = index != LowLevel;
    }
    UpdateUI();
}

void SettingPopup::ResetDefault() {
    Setting::Instance()->ResetSetting();
    UpdateUI();
}

void SettingPopup::Close() {
    MainNavigationController::Instance()->ClosePopup();
    Setting::Instance()->AppyChange();
}

void SettingPopup::UpdateUI() {
    const Setting::SettingData& record = Record();
    mouseSensivity->SetValue(record.mousSensivity);
    invertX->ShowSelected(record.invertX);
    invertY->ShowSelected(record.invertY);
    sound->ShowSelected(record.soundOn);
    music->ShowSelected(record.musicOn);
    shadow->ShowSelected(record.shadowOn);
    blood->ShowSelected(record.bloodOn);
    UpdateGraphicButtons(record.graphicLevel);
}

void SettingPopup::UpdateGraphicButtons(int OnIndex) {
    for (int level = 0; level < std::ssize(grapphicLevelButtons); ++level) {
        grapphicLevelButtons[level]->ShowSelected(level == OnIndex);
    }
}

}  // namespace Rubbleyard
