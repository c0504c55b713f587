#pragma once

#include <string>
#include <string_view>

#include "engine/ui/views/ActivityContainer.h"
#include "engine/ui/views/ViewLauncher.h"

namespace Rubbleyard {

/// The resource names of views.
namespace UIName {
inline constexpr char DeathScreen[] = "PlayerDeath";
inline constexpr char Settings[] = "Settings";
inline constexpr char Dialog[] = "DialogPopup";
}  // namespace UIName

/// The scene's way to its screens, modals and activities. Every operation returns at once, and only logs a failure.
class MainNavigationController final : public ViewLauncher {
public:
    static constexpr std::string_view SHOW_POPUP = "SHOW_POPUP";
    static constexpr std::string_view SHOW_ACTIVITIES = "SHOW_ACTIVITIES";

    static constexpr char Screens[] = "Screens";
    static constexpr char Modals[] = "Modals";
    static constexpr char Activities[] = "Activities";

    static Ref<MainNavigationController> Instance() { return instance; }
    static Ref<ViewLauncher> ContainerManager() { return instance; }

    void ShowScreen(std::string screenName);
    void CloseScreen();
    void ShowDeath() { ShowScreen(UIName::DeathScreen); }

    void ShowPopup(std::string modalName);
    void ShowPopup(ModalOptions options);
    void ClosePopup();

    /// Hides the other activities first. By name, the new one appears without its transition.
    void ShowActivities(std::string activitiesName);
    void ShowActivities(ActivityOptions options);
    void PreloadActivities(std::string options);
    void CloseActivities();

private:
    void OnAwake() override;

    void Run(Routine operation);
    ActivityContainer& KnownActivities();
    Routine PushScreen(ScreenOptions options);
    Routine PushModal(ModalOptions options);
    Routine ReplaceActivities(ActivityOptions options);
    Routine Preload(std::string resource);
    template <class Container>
    Routine Close(const char* containerName, Routine (Container::*close)(bool));

    static inline Ref<MainNavigationController> instance;
    Ref<ActivityContainer> activityContainer;
};

}  // namespace Rubbleyard
