#pragma once

#include "engine/ui/views/View.h"
#include "game/sandbox/InteractiveMenu.h"
#include "game/sandbox/SpawnPanel.h"

namespace Rubbleyard {

/// The spawn panel as an activity, which the navigation controller opens and closes.
class ObjectSelectPanel : public ActivityView, public SpawnPanel {
public:
    void Initialize() override { Bind(*this); }
    void OnEntered() override { selectCategories(0); }

private:
    void Close() override;
};

/// The action menu as an activity. Unlike the direct form it has a menu for vehicles.
class InteractiveMenuPanel : public ActivityView, public InteractiveMenu {
public:
    void Initialize() override { Bind(*this); }
    void UpdateData(const InteractionObject& selectedObject) override;

private:
    void Close() override;
};

}  // namespace Rubbleyard
