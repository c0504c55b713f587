#pragma once

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Singleton.h"
#include "game/shell/SceneIndex.h"

namespace Rubbleyard {

/// Shows the opening bar at launch, and takes the game through every change of scene. It outlives them all.
class Loading final : public Singleton<Loading> {
public:
    /// The loading screen.
    Ref<SceneObject> loader;
    Ref<UiImage> filledImage;
    /// The screen of the opening bar, which shares the fill and the text with the loading screen.
    Ref<SceneObject> openLoadObject;
    Ref<UiText> loadingText;
    float openTime = 5;
    /// The opening bar is running.
    bool isLoadingOpen = false;

    /// Takes the place of any load under way. An index that does not exist is logged and changes nothing.
    void LoadScene(int targetSceneIndex) { StartRoutine(LoadSceneAsynce(targetSceneIndex)); }
    void ReloadScene();
    /// Start it on this component, so that it outlives the scene.
    Routine LoadSceneAsynce(int targetIndex);
    /// The app-open advertisement has loaded, which ends the opening bar.
    void OnAOALoaded() { isLoadingOpen = false; }
    void ResetResolution();

    void OnCreate() override;

private:
    void OnInitialize() override;
    Routine OpenAdsLoading();
    void ShowProgress(float fill, float percent);
    void ShowLoader();
    void HideLoader();

    int newestRequest = 0;
};

}  // namespace Rubbleyard
