/*
 * Turns a screen position into a placed copy of the selected item. `CheckSpawn` drops touches that
 * began on the interface and passes the rest to `ForceSpawn`, which checks the selection and the
 * interval, places the copy, announces it and trims the queue. Touching or dragging an object, or
 * attacking, hides the panel and clears the selection, so later taps place nothing until an item
 * is chosen again.
 */
#include "game/sandbox/SpawnObjectManager.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "game/core/ConstanceKeyword.h"
#include "game/core/EventData.h"
#include "game/core/GameManager.h"
#include "game/core/ToastMessage.h"
#include "game/sandbox/SpawnPanel.h"
#include "game/sandbox/TouchEventManager.h"

namespace Rubbleyard {

namespace {

constexpr float SpawnInterval = 0.1f;

}  // namespace

void SpawnObjectManager::OnInitialize() {
    showSpawnPanelButton->SetupButton([this] { ShowPanel(); });
    ObjectBus::AddListener(ConstanceKeyword::START_DRAG_OBJECT, *this, &SpawnObjectManager::OnObjectTouch);
    EventBus::AddListener(ConstanceKeyword::ATTACK_CLICK, *this, &SpawnObjectManager::OnObjectTouch);
    EventBus::AddListener(ConstanceKeyword::OBJECT_TOUCH, *this, &SpawnObjectManager::OnObjectTouch);
}

void SpawnObjectManager::OnUpdate() {
    spawnDelta += Time::Delta();
}

void SpawnObjectManager::CheckSpawn(const Vec2& pos) {
    if (!TouchEventManager::Instance()->lastClickOnUI) ForceSpawn(pos);
}

void SpawnObjectManager::ForceSpawn(const Vec2& pos) {
    if (!currentSelectedObject) return;
    EraseAbsent(SpawnedCharacters);
    // A call 0.05 after the last spawn is refused with a message and does not restart the
    // interval.
    if (spawnDelta < SpawnInterval) return ToastMessage::_ShowAndroidToastMessage("Came down!");

    // A copy, because code that runs during the spawn may reset the selection while the item is
    // still needed for the event below.
    const SpawnObject item = *currentSelectedObject;
    const Vec3 position = SpawnPosition(pos);
    SceneObject& copy = item.spawnObject.Instantiate({.position = position});
    spawnObjectQueue.emplace(copy);
    if (item.categories == Categories::Characters) SpawnedCharacters.emplace_back(copy);
    spawnDelta = 0;
    GameManager::Instance()->PlaySpawnEffect(position);
    EventDispatcher<SpawnObject>::DispatchEvent(ConstanceKeyword::OBJECT_SPAWNED, item);

    // With a limit of 10, the eleventh spawn removes the first. Copies destroyed elsewhere keep
    // their place in the queue and count until they reach the front.
    if (spawnObjectQueue.size() <= maxSpawnObject) return;
    // `oldest` refers into the queue, so it has to be used before the pop.
    if (const Ref<SceneObject>& oldest = spawnObjectQueue.front()) oldest->Destroy();
    spawnObjectQueue.pop();
}

Vec3 SpawnObjectManager::SpawnPosition(const Vec2& pos) const {
    const Ray ray = MainCamera().ScreenRay(pos);
    const std::optional<RayHit> hit = Physics::Raycast(ray, spawnDistance);
    // With the default values, a hit at height 0 gives height 1, and a miss gives the point 5
    // along the ray, without the offset.
    return hit ? hit->point + Axis::Up * spawnOffset : ray.PointAt(spawnDistance);
}

void SpawnObjectManager::CheckTutorial() {
    Preferences& preferences = Use<Preferences>();
    // Only the presence of the key matters here; its value is not read.
    if (preferences.Has(GuideKey)) return;
    guideObject->Show();
    preferences.SetString(GuideKey, "1");
}

void SpawnObjectManager::ShowPanel() {
    panel->Object().Show();
}

void SpawnObjectManager::OnObjectTouch() {
    panel->Object().Hide();
    ClearSelectObject();
}

}  // namespace Rubbleyard
