#include "content/shell/Shell.h"

#include "content/shell/Windows.h"
#include "content/ui/Theme.h"
#include "content/ui/Widgets.h"
#include "engine/render/Display.h"
#include "engine/render/Quality.h"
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

/// Makes the picture follow the settings: in the shadow switch, and in the quality level, which the picture options
/// store too and would otherwise undo at the start of each scene.
class SettingFollower final : public Component {
public:
    void OnStart() override {
        EventBus::AddListener(Setting::SETTING, *this, &SettingFollower::Follow);
        Follow();
        QualityOptions::ApplyLevel();
    }

    void OnDestroy() override { EventBus::RemoveListener(Setting::SETTING, *this, &SettingFollower::Follow); }

private:
    void Follow() {
        const Setting::SettingData& record = Setting::Instance()->currentSetting;
        Use<Preferences>().SetInt(QualityOptions::QualityLevel, record.graphicLevel);
        Use<Quality>().Pipeline(record.graphicLevel).softShadows = record.shadowOn;
    }
};

/// Applies the chosen resolution anew when the window changes its size.
class WindowFollower final : public Component {
public:
    void OnUpdate() override {
        const Int2 window = Use<Display>().WindowSize();
        if (std::exchange(knownSize, window) != window) QualityOptions::ApplyResolution();
    }

private:
    Int2 knownSize = Use<Display>().WindowSize();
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
    auto& options = shell.Add<Load_Settings>();
    options.isFirstScene = true;
    // The top row holds buttons and the banner, but below the buttons on the left nothing else stays; the drawer
    // that opens there covers the figures.
    options.alignment = Anchor::TopLeft;
    options.fpsBandTop = Theme::Margin + Theme::Target + Theme::Gap;
    options.fpsBandSides = Theme::Margin;
    options.fpsSortOrder = Theme::Order::Hud + 1;
    shell.Add<SettingFollower>();
    shell.Add<WindowFollower>();
    shell.Add<ConfirmDialogManager>();
    CreateNavigation();
}

void RegisterShellViews() {
    for (const Template<View>& view : {SettingsWindow(), PictureOptionsWindow(), DialogWindow(), DeathScreen()}) {
        Use<Resources>().Add(view.Name(), view);
    }
}

}  // namespace Rubbleyard
