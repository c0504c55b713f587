#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard::Kelmora {

/// Shows one of a few items at a time.
class Demo_SimpleInventory final : public Component {
public:
    /// Any of the three may be left unset.
    struct Item {
        /// These two are shown while the item is the current one.
        Ref<SceneObject> overlay;
        Ref<SceneObject> activateObj;
        /// Shown while it is not.
        Ref<SceneObject> deactivateObj;
    };

    std::vector<Item> items;
    int currentItem = 0;

    void OnStart() override { SelectItem(); }
    /// Steps through the items, and round from the last to the first.
    void Scroll(int steps);

private:
    void SelectItem();
};

}  // namespace Rubbleyard::Kelmora
