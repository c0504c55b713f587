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
    TouchingPair(std::pair<std::uint32_t, std::uint32_t> ids, Ref<Collider> older, Ref<Collider> newer)
        : ids(ids), older(older), newer(newer) {}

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

    /// One manifold's contact, before the pair's patches are merged.
    struct Patch {
        std::pair<std::uint32_t, std::uint32_t> ids;
        const ColliderProxy* older;
        const ColliderProxy* newer;
        Vec3 point;
        Vec3 normal;
        Vec3 relativeVelocity;
        Vec3 impulse;
    };
    /// Where a patch goes: by the pair's ids, then in the order in which the manifolds came.
    struct Place {
        std::uint64_t pair;
        std::uint32_t patch;
        auto operator<=>(const Place&) const = default;
    };

    /// Fills `now` from the patches in their places, each pair once with the sum of its impulses.
    void MergePatches();
    static void Send(const Contact& contact, void (Component::*hook)(const Collision&));

    std::vector<Patch> patches;
    std::vector<Place> places;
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
