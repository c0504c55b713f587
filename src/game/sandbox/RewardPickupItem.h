#pragma once

#include "engine/scene/Template.h"
#include "game/core/ColliderList.h"

namespace Rubbleyard {

/// A turning stand that hands the player a weapon when it is tapped or walked into.
class RewardPickupItem : public Component {
public:
    Template<> PickupItem;
    Ref<Transform> holderTransform;
    /// Degrees a second.
    float rotateTransformSpeed = 10;
    /// A tap asks for a rewarded advertisement and uses the stand up. Walking in always does.
    bool isReward = true;
    Ref<SceneObject> rewardMark;

    void CheckPickup();

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void HandOut();
    void AskForReward();
    void OnRewardResult(bool success);

    /// Only the first of those inside asks for the reward: a character comes in limb by limb.
    ColliderList visitors;
    /// Whether a reward was asked for and neither answered nor closed unanswered: a walk that leaves and comes back
    /// meanwhile asks no second time. An advertisement closed early gives no answer, only its close.
    bool rewardAwaited = false;
};

}  // namespace Rubbleyard
