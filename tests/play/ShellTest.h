#pragma once

#include "engine/scene/SceneLoader.h"
#include "game/shell/Loading.h"
#include "play/PlayTest.h"

namespace Rubbleyard {

class Shell : public PlayTest {
protected:
    static int ActiveScene() { return Use<SceneLoader>().ActiveIndex(); }

    /// Taps a control once its window has opened.
    void Press(const std::string& control) {
        WaitFor(control);
        Tap(control);
    }

    void Pick(const std::string& dropdown, const std::string& entry) {
        Press(dropdown);
        Tap("Popup/" + entry);
        RunFrames();
    }

    /// Sits through the loading screen, which must end in that scene.
    void Arrive(int scene) {
        WaitUntil([] { return IsVisible("Loader"); }, 6);
        WaitUntil([] { return !Loading::Instance()->loader->IsShown(); });
        ASSERT_EQ(ActiveScene(), scene);
        RunFrames();
    }

    void Confirm(const std::string& button) {
        Press(button);
        Press("DialogPopup/Yes");
    }

    void OpenPictureOptions() {
        Press("Settings");
        Press("Modals/Picture");
        WaitFor("Resolution");
    }

    /// Closes the windows one by one, as the picture options lead back to the settings.
    void CloseWindow() {
        while (IsVisible("Modals/Backdrop")) {
            Press("Modals/Close");
            WaitUntil([] { return !IsVisible("Modals/Close") || IsVisible("Modals/Sound"); });
            Wait(0.5f);
        }
    }
};

}  // namespace Rubbleyard
