/*
 * Closes both activity panels through the navigation controller and opens the vehicle menu for a
 * selected car.
 */
#include "game/sandbox/ActivityPanels.h"

#include "game/shell/MainNavigationController.h"

namespace Rubbleyard {

void ObjectSelectPanel::Close() {
    MainNavigationController::Instance()->CloseActivities();
}

void InteractiveMenuPanel::UpdateData(const InteractionObject& selectedObject) {
    // Only adds the case of a car; the base update follows for every kind, cars included.
    if (selectedObject.interact == Interaction::Car) ShowInteractMenu(Car);
    InteractiveMenu::UpdateData(selectedObject);
}

void InteractiveMenuPanel::Close() {
    MainNavigationController::Instance()->CloseActivities();
}

}  // namespace Rubbleyard
