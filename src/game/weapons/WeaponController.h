#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/AnimationClip.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Sprite.h"
#include "game/core/ColliderList.h"
#include "game/core/ControlMode.h"
#include "game/core/MaterialLevel.h"

namespace Rubbleyard {

class CharacterAiController;

/// How a character animates an attack: in a loop, as a held pose with a release, or by aiming alone.
enum class ATMode : std::int32_t { Loop, Hold, Arm };

class IWeaponeHolder {
public:
    /// The weapon has left the hand by itself, or is being destroyed.
    virtual void WeaponeClear() = 0;

protected:
    ~IWeaponeHolder() = default;
};

/// Marks the weapons that an AI may pick up.
class IBotPickup {
public:
    /// Gives the weapon to the AI's character, if that is alive and has none.
    void BotPickUp(CharacterAiController& controller);

protected:
    virtual ~IBotPickup() = default;
};

/// Base of every weapon, on its root. Holders, fingers and menus drive a weapon only through the virtual operations.
class WeaponController : public Component {
public:
    /// Which socket of a hand takes the weapon; `Stable` is that of melee weapons.
    enum class AttachCategories : std::int32_t { None, Ranged, Stable, Explosive };

    /// From the start of a character's attack to the weapon's `SetAttack`, in seconds.
    float tpsPreparingTime = 0.5f;
    /// The menu of an explosive may pick it up.
    bool Pickupable = true;
    Ref<IWeaponeHolder> holder;
    /// An explosive that has not been armed yet.
    bool IsAvaiable = true;
    Ref<RigidBody> rb;
    AttachCategories attachCategories = AttachCategories::None;
    /// What the weapon's own hits pass through: its holder's body.
    ColliderList igroneColliders;
    /// `FPS` in the player's hand, `TPS` on a character or when new, `None` after a release.
    ControlMode controlMode = ControlMode::TPS;
    Rubbleyard::ATMode ATMode = Rubbleyard::ATMode::Loop;
    /// A character aims it with the arm.
    bool useIK = false;
    /// The toughest material that it breaks.
    MaterialLevel attackLevel = MaterialLevel::plant;
    /// The trigger is held.
    bool isAttackHolding = false;
    int damage = 0;
    /// How far around a hit voxels break.
    float damageRadius = 0.5f;
    Sprite crosshair;
    Sprite attackSpriteUi;
    /// The period of a swing, and a character's rest after a `Hold` attack.
    float attackDuration = 0.25f;
    SharedClip tps_preparing;
    SharedClip tps_attack;
    /// While it is dragged, a second finger aims and fires it.
    bool IsDragControllable = true;

    virtual void SetAttack() { isAttackHolding = true; }
    virtual void SetUnAttack() { isAttackHolding = false; }
    /// The events of a character's attack clip.
    virtual void TpsAttackStart() {}
    virtual void TpsAttackEnd() {}
    virtual void TpsAttackTrigger() {}
    /// Into the player's first-person hand, and out of it.
    virtual void ApplyFps();
    virtual void AppyTps();
    /// Into a character's hand.
    virtual void Holding();
    /// Back into the world, from any hand.
    virtual void Release();
    /// The use action of its menu.
    virtual void Active() {}

    /// Moves what is drawn of the weapon to a layer.
    void SetLayer(Layer layer);
    /// Its own solid colliders: all but those tagged as triggers.
    const ColliderList& objectColliders();

    void OnStart() override { objectColliders(); }
    void OnDestroy() override;

protected:
    WeaponController() = default;

    /// A solid weapon has its own colliders on and its body free; one in the first-person hand has neither.
    void SetSolid(bool solid);

private:
    void EnableObjectColliders(bool enabled);

    std::optional<ColliderList> collected;
};

/// A marker that templates may carry.
class ControllableWeaponeController : public Component {};

}  // namespace Rubbleyard
