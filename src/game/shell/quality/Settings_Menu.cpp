/*
 * Sets the controls from the stored options at start, and on a change stores the control's value
 * and calls the matching Apply function. That function reads the value back from the preferences,
 * so storing has to come first.
 */
#include "game/shell/quality/Settings_Menu.h"

#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/shell/quality/Load_Settings.h"
#include "game/shell/quality/QualityOptions.h"

namespace Rubbleyard {

using namespace QualityOptions;

namespace {

// The parameters are taken by value because the routine outlives its caller: they stay in its
// frame during the wait. The toggle is read only afterwards, so if it flips twice within a frame,
// its final state is stored.
Routine StoreAtEndOfFrame(std::string_view key, Ref<UiToggle> toggle, std::function<void()> apply) {
    co_await EndOfFrame();
    Use<Preferences>().SetInt(key, toggle->IsOn() ? 1 : 0);
    apply();
}

}  // namespace

void Settings_Menu::OnStart() {
    displayFPS->SetOn(IsOn(DisplayFps));
    bloomEffect->SetOn(IsOn(BloomEffect));
    postEffects->SetOn(IsOn(PostEffects));
    fogEffect->SetOn(IsOn(FogEffect));
    vSync->SetOn(IsOn(VerticalSync));
    HDR->SetOn(IsOn(Hdr));
    dynamicResolution->SetOn(IsOn(DynamicResolution));
    qualityLevel->SetValue(StoredLevel());
    resolutionQuality->SetValue(StoredResolution());
    antiAliasing->SetValue(StoredAntiAliasing());
}

void Settings_Menu::Set_Quality_Level() {
    Use<Preferences>().SetInt(QualityLevel, qualityLevel->Value());
    ApplyLevel();
}

void Settings_Menu::Set_Resolution_Quality() {
    Use<Preferences>().SetInt(ResolutionQuality, resolutionQuality->Value());
    ApplyResolution();
}

void Settings_Menu::Set_Anti_Aliasing() {
    // The value is stored as it is and later serves as an index into the sample counts: 2 selects
    // 4 samples.
    Use<Preferences>().SetInt(AntiAliasing, antiAliasing->Value());
    ApplyAntiAliasing();
}

void Settings_Menu::Set_Display_FPS() {
    StartRoutine(StoreAtEndOfFrame(DisplayFps, displayFPS, [] {
        // Looked up when the frame ends; with no loader in the scene the option is stored and
        // nothing else happens.
        if (Load_Settings* loader = FindComponent<Load_Settings>()) loader->Update_DisplayFPS();
    }));
}

void Settings_Menu::Set_Bloom_Effect() {
    StartRoutine(StoreAtEndOfFrame(BloomEffect, bloomEffect, [this] { ApplyBloom(globalVolume.Get()); }));
}

void Settings_Menu::Set_Post_Effects() {
    const std::vector<Camera*> found = FindComponents<Camera>();
    // The cameras are found now but used at the end of the frame, so they are held as references
    // that can be tested then, not as raw pointers.
    const std::vector<Ref<Camera>> cameras(found.begin(), found.end());
    StartRoutine(StoreAtEndOfFrame(PostEffects, postEffects, [cameras] {
        for (const Ref<Camera>& camera : cameras) {
            if (camera) ApplyPostEffects(*camera);
        }
    }));
}

void Settings_Menu::Set_Dynamic_Resolution() {
    StartRoutine(StoreAtEndOfFrame(DynamicResolution, dynamicResolution, ApplyDynamicResolution));
}

void Settings_Menu::Set_Fog_Effect() {
    StartRoutine(StoreAtEndOfFrame(FogEffect, fogEffect, ApplyFog));
}

void Settings_Menu::Set_vSync() {
    StartRoutine(StoreAtEndOfFrame(VerticalSync, vSync, ApplyVerticalSync));
}

void Settings_Menu::Set_HDR() {
    StartRoutine(StoreAtEndOfFrame(Hdr, HDR, ApplyHdr));
}

}  // namespace Rubbleyard
