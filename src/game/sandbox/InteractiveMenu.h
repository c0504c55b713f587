#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/UiText.h"
#include "game/sandbox/InteractionObject.h"

namespace Rubbleyard {

/// Shows the name of the selected object and the action menu of its kind.
/// This is all that its two forms share; they differ in how they open and close.
class InteractiveMenu {
public:
    /// The menu of each kind.
    Template<> Character;
    Template<> Ranged;
    Template<> Stable;
    Template<> Car;
    Template<> Explosive;
    Ref<UiText> title;
    /// The parent of the menu on show.
    Ref<SceneObject> showTransform;
    Ref<SceneObject> currentShowObject;

    virtual void UpdateData(const InteractionObject& selectedObject);
    void ShowInteractMenu(const Template<>& showObject);
    /// Closes, and clears the selection in the world.
    void ClosePopup();

    void AttackClicked() { ClosePopup(); }
    void OnDragObject() { ClosePopup(); }

protected:
    virtual ~InteractiveMenu() = default;

    /// Listens on the bus, on behalf of the component that this is.
    void Bind(const Referent& self);
    virtual void Close() = 0;
};

/// The form that the scene shows and hides directly. It has no menu for vehicles.
class InteractiveMenuDirect : public Component, public InteractiveMenu {
public:
    void OnStart() override { Bind(*this); }

private:
    void Close() override { Object().Hide(); }
};

}  // namespace Rubbleyard
