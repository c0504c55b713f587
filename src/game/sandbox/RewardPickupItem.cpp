/*
 * A tap comes in through `CheckPickup` and a character's collider through `OnTriggerEnter`; both
 * lead to `HandOut`, directly or by way of an advertisement. Only a granted reward destroys the
 * stand, so one without the reward mark can be tapped again.
 */
#include "game/sandbox/RewardPickupItem.h"

#include "engine/scene/Time.h"
#include "game/ads/AdManager.h"
#include "game/ads/Constant.h"
#include "game/core/EventData.h"
#include "game/core/Layers.h"
#include "game/core/ToastMessage.h"
#include "game/sandbox/GiveWeapon.h"

namespace Rubbleyard {

void RewardPickupItem::OnStart() {
    rewardMark->SetShown(isReward);
    EventBus::AddListener(Constant::REWARD_CLOSED, *this, [this](const auto&) { rewardAwaited = false; });
}

void RewardPickupItem::OnUpdate() {
    holderTransform->Rotate(Axis::Up, rotateTransformSpeed * Time::Delta());
}

void RewardPickupItem::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::Character)) return;
    // Entries that are gone or no longer running are dropped before counting. One left behind
    // would make the next visitor the second, and nobody would ask for the reward.
    std::erase_if(visitors, [](const Ref<Collider>& visitor) { return !visitor || !visitor->IsRunning(); });
    visitors.emplace_back(other);
    if (visitors.size() == 1 && !rewardAwaited) AskForReward();
}

void RewardPickupItem::OnTriggerExit(Collider& other) {
    std::erase(visitors, Ref(other));
}

void RewardPickupItem::CheckPickup() {
    isReward ? AskForReward() : HandOut();
}

void RewardPickupItem::HandOut() {
    const SceneObject& copy = PickupItem.Instantiate({GetTransform().Position(), Quat::Identity});
    // The result is not used: an item that is no weapon, or a weapon that is refused, stays where
    // it was created.
    if (auto* weapon = copy.Get<WeaponController>()) GiveWeapon(*weapon);
}

void RewardPickupItem::AskForReward() {
    if (Object().IsDoomed()) return;
    rewardAwaited = true;
    AdManager::Instance()->ShowReward([self = Ref(this)](bool success) {
        if (!self) return;
        self->rewardAwaited = false;
        // A stand already marked for destruction has handed out its item, and a late answer must
        // not hand out another.
        if (!self->Object().IsDoomed()) self->OnRewardResult(success);
    });
}

void RewardPickupItem::OnRewardResult(bool success) {
    if (!success) return ToastMessage::_ShowAndroidToastMessage("Reward faild");
    HandOut();
    ToastMessage::_ShowAndroidToastMessage("Reward success");
    Object().Destroy();
}

}  // namespace Rubbleyard
