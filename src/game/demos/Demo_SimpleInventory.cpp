/*
 * Moves the current index and then shows or hides the parts of each item to match it.
 */
#include "game/demos/Demo_SimpleInventory.h"

namespace Rubbleyard::Kelmora {

void Demo_SimpleInventory::Scroll(int steps) {
    if (items.empty()) return;
    const int count = static_cast<int>(items.size());
    // The second remainder deals with steps backwards: with three items, -1 from item 0 gives -1,
    // then 2.
    currentItem = ((currentItem + steps) % count + count) % count;
    SelectItem();
}

void Demo_SimpleInventory::SelectItem() {
    for (int index = 0; const Item& item : items) {
        const bool isCurrent = index++ == currentItem;
        if (item.overlay) item.overlay->SetShown(isCurrent);
        if (item.activateObj) item.activateObj->SetShown(isCurrent);
        if (item.deactivateObj) item.deactivateObj->SetShown(!isCurrent);
    }
}

}  // namespace Rubbleyard::Kelmora
