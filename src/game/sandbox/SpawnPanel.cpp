/*
 * Builds the buttons of one category at a time and passes the tapped item to `SpawnObjectManager`.
 * Each new button is given its item and this panel, and a tap on it comes back through
 * `SelectObject`. The choice is kept twice, as the manager's selection and as the highlight of a
 * button, which is why `ClearSelection` resets both.
 */
#include "game/sandbox/SpawnPanel.h"

#include "game/core/ConstanceKeyword.h"
#include "game/core/EventData.h"
#include "game/sandbox/SpawnObjectBehavior.h"
#include "game/sandbox/SpawnObjectManager.h"

namespace Rubbleyard {

namespace {

void UnselectAll(const std::vector<Ref<UISelectedButtton>>& buttons) {
    for (const auto& button : buttons) button->SetUnSelected();
}

}  // namespace

void SpawnPanel::Bind(const Referent& self) {
    closeButton->SetupButton([this] {
        Close();
        SpawnObjectManager::Instance()->ClearSelectObject();
    });
    clearCurrentSelectedButton->SetupButton([this] { ClearSelection(); });
    SpawnedObjectBus::AddListener(ConstanceKeyword::OBJECT_TOUCH, self, [this](const auto&) { OnTouchObject(); });
    EventBus::AddListener(ConstanceKeyword::ATTACK_CLICK, self, [this](const auto&) { OnAttackClick(); });
}

void SpawnPanel::selectCategories(int index) {
    UnselectAll(categoriesButtons);
    // `at` throws for an index without a button, before the item buttons are touched.
    categoriesButtons.at(index)->SetSelected();
    std::vector<Rubbleyard::SpawnObject> items = totalObjects;
    // Relies on the enum values matching the button order: index 5 keeps only the `Vehicle` items.
    std::erase_if(items, [index](const auto& item) { return item.categories != static_cast<Categories>(index); });
    SpawnObject(items);
}

void SpawnPanel::SpawnObject(const std::vector<Rubbleyard::SpawnObject>& spawnObjectList) {
    // The list is emptied along with the buttons, so a later `UnselectAll` does not reach a
    // destroyed one.
    for (const auto& button : std::exchange(spawnedItemObjects, {})) button->Object().Destroy();
    for (const Rubbleyard::SpawnObject& item : spawnObjectList) {
        auto* button = itemButton.Instantiate(Placement::Under(*spawnTransform)).Get<UISelectedButtton>();
        if (!button) continue;
        spawnedItemObjects.emplace_back(button);
        // Order and exact types matter, since `SetupButton` reads these with `any_cast`. `this` is
        // a `SpawnPanel*` here; a pointer to a derived panel would make the cast throw.
        const std::any args[] = {item, this};
        button->SetupButton({}, args);
    }
}

void SpawnPanel::SelectObject(const Rubbleyard::SpawnObject& selectedObject) {
    UnselectAll(spawnedItemObjects);
    SpawnObjectManager::Instance()->currentSelectedObject = selectedObject;
    clearCurrentSelectedButton->Object().Show();
}

void SpawnPanel::ClearSelection() {
    SpawnObjectManager::Instance()->ClearSelectObject();
    UnselectAll(spawnedItemObjects);
    clearCurrentSelectedButton->Object().Hide();
}

void SpawnPanelDirect::OnStart() {
    Bind(*this);
    // An addition to what `Bind` listens for: in this form the start of a drag clears the
    // selection too.
    SpawnedObjectBus::AddListener(ConstanceKeyword::START_DRAG_OBJECT, *this, &SpawnPanel::OnTouchObject);
}

void UIObjectSpawnSelectedButton::SetupButton(std::function<void()> _OnButtonClick, std::span<const std::any> args) {
    UISelectedButtton::SetupButton(std::move(_OnButtonClick));
    thisObject = std::any_cast<SpawnObject>(args[0]);
    panel = std::any_cast<SpawnPanel*>(args[1]);
    Object().SetName(std::string(thisObject.spawnObject.Name()));
    iconObject->sprite = thisObject.spawnSprite;
    if (nameLabel) nameLabel->text = Object().Name();
    // Nothing here hides the mark, so the template has to carry it hidden.
    if (thisObject.rewardObject) rewardMark->Show();
}

void UIObjectSpawnSelectedButton::ButtonClicked() {
    UISelectedButtton::ButtonClicked();
    panel->SelectObject(thisObject);
    // Has to follow `SelectObject`, which removes the highlight from every item button, this one
    // included.
    SetSelected();
}

}  // namespace Rubbleyard
