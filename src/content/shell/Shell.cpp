#include "content/shell/Shell.h"

#include "content/shell/Windows.h"
#include "content/ui/Widgets.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/ui/views/ModalContainer.h"
#include "engine/ui/views/ScreenContainer.h"
#include "game/core/ConfirmDialogManager.h"
#include "game/core/EventData.h"
#include "game/core/Setting.h"
#include "game/shell/MainNavigationController.h"
#include "game/shell/quality/Load_Settings.h"
#include "game/shell/quality/QualityOptions.h"

namespace Rubbleyard {
namespace {

/// The settings and the picture options each store a quality level, and the later to apply it wins. This makes the
/// picture options follow the settings, so that a change of scene undoes neither.
class LevelFollower final : public Component {
public:
    void OnStart() override {
        EventBus::AddListener(Setting::SETTING, *this, &LevelFollower::Store);
        Store();
        QualityOptions::ApplyLevel();
    }

    void OnDestroy() override { EventBus::RemoveListener(Setting::SETTING, *this, &LevelFollower::Store); }

private:
    void Store() {
        Use<Preferences>().SetInt(QualityOptions::QualityLevel, Setting::Instance()->currentSetting.graphicLevel);
    }
};

void CreateNavigation() {
    using Navigation = MainNavigationController;
    SceneObject& canvas = Ui::CreateCanvas("Windows", Theme::Order::Windows);
    Ui::AddGroup(canvas, Navigation::Activities).Add<ActivityContainer>();
    Ui::AddGroup(canvas, Navigation::Screens).Add<ScreenContainer>();
    Ui::AddGroup(canvas, Navigation::Modals).Add<ModalContainer>().backdropColor = Theme::Backdrop;
    canvas.Add<Navigation>();
}

}  // namespace

void CreateShell() {
    SceneObject& shell = SceneObject::Create("Shell");
    shell.Add<Setting>();
    // Each scene's `Setting` sets the resolution anew, so each scene has to restore the player's choice.
    shell.Add<Load_Settings>().isFirstScene = true;
    shell.Add<LevelFollower>();
    shell.Add<ConfirmDialogManager>();
    CreateNavigation();
}

void RegisterShellViews() {
    for (const Template<View>& view : {SettingsWindow(), PictureOptionsWindow(), DialogWindow(), DeathScreen()}) {
        Use<Resources>().Add(view.Name(), view);
    }
}

}  // namespace Rubbleyard
