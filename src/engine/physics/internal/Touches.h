#pragma once

#include <utility>
#include <vector>

#include "engine/physics/internal/ColliderProxy.h"

class btDispatcher;

namespace Rubbleyard {

class ColliderIndex;
class LayerRules;

/// Two colliders that touch or overlap, the older first.
struct TouchingPair {
    TouchingPair(const ColliderProxy& a, const ColliderProxy& b);

    /// Neither has been switched off since.
    bool IsCurrent() const;

    std::pair<std::uint32_t, std::uint32_t> ids;
    Ref<Collider> older;
    Ref<Collider> newer;
};

/// Tells objects when their solid colliders begin and cease to touch others.
class ContactReporter {
public:
    /// Notes how the step left things. No hook runs yet.
    void Collect(btDispatcher& dispatcher);
    void Deliver();

private:
    /// As the older collider sees it.
    struct Contact : TouchingPair {
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
        Vec3 impulse;
    };

    static void Send(const Contact& contact, void (Component::*hook)(const Collision&));

    std::vector<Contact> before;
    std::vector<Contact> now;
};

/// Tells objects when colliders enter, stay in and leave triggers.
class TriggerReporter {
public:
    void SetTrigger(const ColliderProxy& collider, bool isTrigger);
    /// Notes how the step left things. No hook runs yet.
    void Collect(ColliderIndex& index, const LayerRules& rules);
    void Deliver();

private:
    std::vector<Ref<Collider>> triggers;
    std::vector<TouchingPair> before;
    std::vector<TouchingPair> now;
};

}  // namespace Rubbleyard
