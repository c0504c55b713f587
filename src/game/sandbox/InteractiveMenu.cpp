/*
 * Puts up the menu template that fits the kind of the selected object, and closes when a drag or
 * an attack is announced. Closing clears the selection first, which lets the centre probe select
 * again.
 */
#include "game/sandbox/InteractiveMenu.h"

#include "game/core/ConstanceKeyword.h"
#include "game/core/EventData.h"
#include "game/sandbox/InteractionManager.h"

namespace Rubbleyard {

void InteractiveMenu::Bind(const Referent& self) {
    ObjectBus::AddListener(ConstanceKeyword::START_DRAG_OBJECT, self, [this](const auto&) { OnDragObject(); });
    EventBus::AddListener(ConstanceKeyword::ATTACK_CLICK, self, [this](const auto&) { AttackClicked(); });
}

void InteractiveMenu::UpdateData(const InteractionObject& selectedObject) {
    switch (selectedObject.interact) {
        case Interaction::Character: ShowInteractMenu(Character); break;
        case Interaction::Ranged: ShowInteractMenu(Ranged); break;
        case Interaction::Stable: ShowInteractMenu(Stable); break;
        case Interaction::Explosive: ShowInteractMenu(Explosive); break;
        // Leaves the previous menu in place; `InteractionManager` takes a vehicle over without
        // calling this.
        case Interaction::Car: break;
    }
    title->text = selectedObject.objectName;
}

void InteractiveMenu::ShowInteractMenu(const Template<>& showObject) {
    // One menu at most is on show, so the old copy goes before the new one is made.
    if (currentShowObject) currentShowObject->Destroy();
    currentShowObject = showObject.Instantiate(Placement::Under(*showTransform));
}

void InteractiveMenu::ClosePopup() {
    InteractionManager::Instance()->ClearSelection();
    Close();
}

}  // namespace Rubbleyard
