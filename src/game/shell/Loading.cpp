/*
 * Runs the opening bar and the scene loads as routines that advance frame by frame and draw on the
 * same image and text. Each load takes a number from `newestRequest` and gives up its claim to the
 * screen once a later load has taken another.
 */
#include "game/shell/Loading.h"

#include <fmt/core.h>

#include "engine/render/Display.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Time.h"
#include "game/ads/AdManager.h"
#include "game/sandbox/SpawnObjectManager.h"

namespace Rubbleyard {
namespace {

constexpr float OpeningLinger = 1;
constexpr float PauseBeforeLoad = 1;
constexpr float PauseAfterLoad = 5;

}  // namespace

void Loading::OnCreate() {
    // A second instance removes its whole object, not just this component.
    if (!SetInstance()) Object().Destroy();
}

void Loading::OnInitialize() {
    Object().MakePersistent();
    StartRoutine(OpenAdsLoading());
}

void Loading::ReloadScene() {
    LoadScene(Use<SceneLoader>().ActiveIndex());
}

void Loading::ResetResolution() {
    Display& display = Use<Display>();
    display.SetResolution(display.WindowSize());
}

Routine Loading::OpenAdsLoading() {
    isLoadingOpen = true;
    openLoadObject->Show();
    filledImage->SetFill(0);
    // `OnAOALoaded` can end the loop early, but the linger below still follows. With `openTime` 5
    // and frames of 0.02 s, each step adds 0.004, which makes about 250 frames.
    for (float t = 0; t < 1 && isLoadingOpen;) {
        t += Time::Delta() / openTime;
        ShowProgress(t, std::trunc(t * 100));
        co_await EndOfFrame();
    }
    isLoadingOpen = false;
    co_await Seconds(OpeningLinger);
    openLoadObject->Hide();
}

Routine Loading::LoadSceneAsynce(int targetIndex) {
    SceneLoader& scenes = Use<SceneLoader>();
    if (!scenes.HasScene(targetIndex)) {
        Log::Error("There is no scene with build index {}", targetIndex);
        co_return;
    }
    // Taken only after the index check, so a bad index does not cancel the load under way.
    const int request = ++newestRequest;
    ShowLoader();
    co_await Seconds(PauseBeforeLoad);
    if (request != newestRequest) co_return;

    const std::shared_ptr<const SceneLoad> load = scenes.LoadAsync(targetIndex);
    while (!load->done && request == newestRequest) {
        ShowProgress(load->progress, RoundHalfEven(load->progress * 100, 2));
        co_await EndOfFrame();
    }
    co_await Seconds(PauseAfterLoad);
    // A newer request is using the loading screen by now, and hiding it would uncover that load.
    if (request == newestRequest) HideLoader();
}

void Loading::ShowProgress(float fill, float percent) {
    filledImage->SetFill(fill);
    loadingText->text = fmt::format("LOADING ..{}%", percent);
}

void Loading::ShowLoader() {
    ShowProgress(0, 0);
    loader->Show();
    if (const Ref<AdManager> ads = AdManager::Instance()) {
        ads->ShowLoadingNative();
        ads->HideBanner();
    }
}

void Loading::HideLoader() {
    loader->Hide();
    if (const Ref<AdManager> ads = AdManager::Instance()) {
        ads->HideLoadingNative();
        ads->ShowBanner();
    }
    if (SpawnObjectManager::Exists()) SpawnObjectManager::Instance()->CheckTutorial();
}

}  // namespace Rubbleyard
