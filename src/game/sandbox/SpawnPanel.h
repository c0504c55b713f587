#pragma once

#include <vector>

#include "engine/ui/UiText.h"
#include "game/sandbox/SpawnObject.h"
#include "game/shell/UISelectedButtton.h"

namespace Rubbleyard {

/// Shows the catalogue a category at a time, and makes the tapped item the spawn selection.
/// This is all that its two forms share; they differ in how they open and close.
class SpawnPanel {
public:
    /// The button at an index shows the category of that value.
    std::vector<Ref<UISelectedButtton>> categoriesButtons;
    std::vector<Rubbleyard::SpawnObject> totalObjects;
    /// The parent of the item buttons.
    Ref<SceneObject> spawnTransform;
    std::vector<Ref<UISelectedButtton>> spawnedItemObjects;
    Ref<ButtonClick> closeButton;
    Template<> itemButton;
    /// Shown only while an item is selected.
    Ref<UISelectedButtton> clearCurrentSelectedButton;

    void selectCategories(int index);
    void SelectObject(const Rubbleyard::SpawnObject& selectedObject);
    /// Replaces the item buttons.
    void SpawnObject(const std::vector<Rubbleyard::SpawnObject>& spawnObjectList);

    void OnAttackClick() { ClearSelection(); }
    void OnTouchObject() { ClearSelection(); }

protected:
    virtual ~SpawnPanel() = default;

    /// Binds the two buttons and listens on the bus, on behalf of the component that this is.
    void Bind(const Referent& self);
    virtual void Close() = 0;

private:
    void ClearSelection();
};

/// The form that the scene shows and hides directly.
class SpawnPanelDirect : public Component, public SpawnPanel {
public:
    /// Acts as a tap on an item's button.
    void SelectItemInList(std::size_t index) { spawnedItemObjects.at(index)->ButtonClicked(); }

    void OnEnable() override { selectCategories(0); }
    void OnStart() override;

private:
    void Close() override { Object().Hide(); }
};

/// The button of one catalogue item.
class UIObjectSpawnSelectedButton : public UISelectedButtton {
public:
    Ref<UiImage> iconObject;
    Ref<UiText> nameLabel;
    Ref<SceneObject> rewardMark;
    SpawnObject thisObject;

    /// `args` are the `SpawnObject` and the `SpawnPanel*` that the button lies in.
    void SetupButton(std::function<void()> _OnButtonClick, std::span<const std::any> args) override;
    void ButtonClicked() override;

private:
    SpawnPanel* panel = nullptr;
};

}  // namespace Rubbleyard
