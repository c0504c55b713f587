/*
 * Wraps every operation on the view containers in a routine, so that callers need not wait, and
 * sends events around some of them. The public methods build options and hand a routine to `Run`,
 * which starts it under a handler that logs exceptions.
 */
#include "game/shell/MainNavigationController.h"

#include "engine/base/Log.h"
#include "engine/ui/views/ModalContainer.h"
#include "engine/ui/views/ScreenContainer.h"
#include "game/core/EventData.h"

namespace Rubbleyard {
namespace {

constexpr float AnnouncementDelay = 0.1f;
constexpr bool Animated = true;

// An exception skips the rest of the operation, so a push that throws is not followed by its
// delayed event.
Routine LoggingFailure(Routine operation) {
    try {
        co_await operation;
    } catch (const std::exception& failure) {
        Log::Error("Navigation failed: {}", failure.what());
    }
}

}  // namespace

void MainNavigationController::OnAwake() {
    if (instance) {
        Object().Destroy();
    } else {
        instance = this;
    }
}

void MainNavigationController::ShowScreen(std::string screenName) {
    Run(PushScreen({.view = {.resource = std::move(screenName)}}));
}

void MainNavigationController::CloseScreen() {
    Run(Close(Screens, &ScreenContainer::Pop));
}

void MainNavigationController::ShowPopup(std::string modalName) {
    ShowPopup(ModalOptions{.view = {.resource = std::move(modalName)}});
}

void MainNavigationController::ShowPopup(ModalOptions options) {
    Run(PushModal(std::move(options)));
}

void MainNavigationController::ClosePopup() {
    Run(Close(Modals, &ModalContainer::Pop));
}

void MainNavigationController::ShowActivities(std::string activitiesName) {
    ShowActivities(ActivityOptions{.view = {.resource = std::move(activitiesName), .playAnimation = false}});
}

void MainNavigationController::ShowActivities(ActivityOptions options) {
    Run(ReplaceActivities(std::move(options)));
}

void MainNavigationController::PreloadActivities(std::string options) {
    Run(Preload(std::move(options)));
}

void MainNavigationController::CloseActivities() {
    Run(Close(Activities, &ActivityContainer::HideAll));
}

void MainNavigationController::Run(Routine operation) {
    StartRoutine(LoggingFailure(std::move(operation)));
}

// The container is looked up on first use and again whenever the reference has become empty.
ActivityContainer& MainNavigationController::KnownActivities() {
    if (!activityContainer) activityContainer = Find<ActivityContainer>(Activities);
    return *activityContainer;
}

// The options are taken by value so that they live in the coroutine's frame; a reference could
// dangle once the caller has returned.
Routine MainNavigationController::PushScreen(ScreenOptions options) {
    co_await Find<ScreenContainer>(Screens).Push(options);
    co_await Seconds(AnnouncementDelay);
    EventBus::DispatchEvent(SHOW_ACTIVITIES);
}

// `SHOW_POPUP` goes out twice: bare before the push, then with the options 0.1 s after the push
// has finished. If the push throws, only the first is sent.
Routine MainNavigationController::PushModal(ModalOptions options) {
    EventBus::DispatchEvent(SHOW_POPUP);
    co_await Find<ModalContainer>(Modals).Push(options);
    co_await Seconds(AnnouncementDelay);
    EventDispatcher<ModalOptions>::DispatchEvent(SHOW_POPUP, options);
}

Routine MainNavigationController::ReplaceActivities(ActivityOptions options) {
    // Hiding has to finish before the new activity is shown, or `HideAll` could take that one away
    // too.
    co_await KnownActivities().HideAll(Animated);
    co_await KnownActivities().Show(options);
    EventDispatcher<ActivityOptions>::DispatchEvent(SHOW_ACTIVITIES, options);
}

Routine MainNavigationController::Preload(std::string resource) {
    co_await KnownActivities().Preload(resource);
}

// The member pointer lets one routine serve containers whose closing methods have different names.
template <class Container>
Routine MainNavigationController::Close(const char* containerName, Routine (Container::*close)(bool)) {
    co_await (Find<Container>(containerName).*close)(Animated);
}

}  // namespace Rubbleyard
