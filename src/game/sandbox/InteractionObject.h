#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Which action menu an object opens. A `Car` opens none: it is taken over at once.
enum class Interaction : std::int32_t { Character, Ranged, Stable, Car, Explosive };

/// Something in the world that a tap or the centre probe can select.
class InteractionObject : public Component {
public:
    /// A dead object cannot be selected.
    bool isAlive = true;
    /// The title of its menu, and a gun's name beside its ammunition.
    std::string objectName;
    Interaction interact = Interaction::Character;
    /// The interact button asks for a rewarded advertisement first.
    bool reward = true;

    virtual void OnObjectDestroyed() {}
    virtual void TakeControl() {}
};

/// Sits beside a character's `RagdollDrag`.
class CharacterInteraction : public InteractionObject {};

/// Sits beside a weapon's `WeaponController`.
class WeaponeInteraction : public InteractionObject {
public:
    std::string weaponeId;

    void OnCreate() override { weaponeId = Object().Name(); }
};

class ExplosiveObject : public WeaponeInteraction {};

/// Markers that templates may carry.
class PropInteraction : public Component {};
class CharacterInteractionManager : public Component {};

}  // namespace Rubbleyard
