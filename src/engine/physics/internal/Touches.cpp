#include "engine/physics/internal/Touches.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/Collision.h"
#include "engine/physics/internal/BodyProxy.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderIndex.h"
#include "engine/physics/internal/LayerRules.h"
#include "engine/physics/internal/Tolerances.h"

namespace Rubbleyard {
namespace {

using Tolerances::TouchDistance;

template <class Pair>
bool Lists(const std::vector<Pair>& sorted, const std::pair<std::uint32_t, std::uint32_t>& ids) {
    return std::ranges::binary_search(sorted, ids, {}, &TouchingPair::ids);
}

/// Calls `visit` with each pair of `sorted` and whether `others`, sorted too, lists it: one walk along both lists.
template <class Pair, class Other, class Visit>
void Compare(const std::vector<Pair>& sorted, const std::vector<Other>& others, Visit visit) {
    auto other = others.begin();
    for (const Pair& pair : sorted) {
        while (other != others.end() && other->ids < pair.ids) ++other;
        visit(pair, other != others.end() && other->ids == pair.ids);
    }
}

template <class Pair>
void DropRepeats(std::vector<Pair>& sorted) {
    sorted.erase(std::ranges::unique(sorted, {}, &TouchingPair::ids).begin(), sorted.end());
}

/// A resting body stands in for the ground beneath it, as it does for the solver.
float InverseMass(const SimObject& object) {
    return object.IsDynamic() && !object.IsResting() ? 1 / object.Mass() : 0;
}

/// The solver's impulses go with the pair's reduced mass, 1 / (1/m1 + 1/m2), but it is given more than the true mass
/// of a light body. This is the part of them that the true masses would have taken; what cannot move counts as
/// infinitely heavy. It is exactly 1 when neither side is light.
float TrueShare(const SimObject& a, const SimObject& b) {
    const float solverInverse = a.Body().getInvMass() + b.Body().getInvMass();
    const float trueInverse = InverseMass(a) + InverseMass(b);
    return solverInverse == trueInverse || trueInverse == 0 ? 1 : solverInverse / trueInverse;
}

bool HearsCollisions(const ColliderProxy& proxy) {
    return proxy.collider.Object().Listens(Hook::Collision) ||
           (proxy.body && proxy.body->owner.Object().Listens(Hook::Collision));
}

/// Works `HearsCollisions` out again only when the collider's body or the listeners have changed since.
bool IsHeard(const SimObject::Part& part, std::uint64_t listeners) {
    const ColliderProxy& collider = *part.collider;
    if (part.heardAt != listeners || part.heardBody != collider.body) {
        part.heard = HearsCollisions(collider);
        part.heardBody = collider.body;
        part.heardAt = listeners;
    }
    return part.heard;
}

/// Calls a hook on the collider's object, and on its body's if that is another.
void SendTo(Collider& collider, Hook hook, const std::function<void(Component&)>& deliver) {
    SceneObject& own = collider.Object();
    const BodyProxy* body = collider.Proxy().body;
    SceneObject& bodyObject = body ? body->owner.Object() : own;
    if (own.IsActive()) own.Send(hook, deliver);
    if (&bodyObject != &own && bodyObject.IsActive()) bodyObject.Send(hook, deliver);
}

void SendTrigger(const TouchingPair& pair, Hook hook, void (Component::*method)(Collider&)) {
    SendTo(*pair.older, hook, [&](Component& component) { (component.*method)(*pair.newer); });
    SendTo(*pair.newer, hook, [&](Component& component) { (component.*method)(*pair.older); });
}

bool CanTrigger(const ColliderProxy& a, const ColliderProxy& b) {
    return &a != &b && (a.body != b.body || (!a.body && (a.walks || b.walks))) && !a.Ignores(b);
}

}  // namespace

TouchingPair::TouchingPair(const ColliderProxy& a, const ColliderProxy& b)
    : ids(std::minmax(a.id, b.id)), older((a.id < b.id ? a : b).collider), newer((a.id < b.id ? b : a).collider) {}

bool TouchingPair::IsCurrent() const {
    return older && newer && older->Proxy().id == ids.first && newer->Proxy().id == ids.second;
}

void ContactReporter::Collect(btDispatcher& dispatcher) {
    before.swap(now);
    patches.clear();
    // One more, so that a new part's 0 never matches.
    const std::uint64_t listeners = SceneObject::ListenersChanged(Hook::Collision) + 1;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0) continue;
        const SimObject& objectA = SimObject::Of(*manifold.getBody0());
        const SimObject& objectB = SimObject::Of(*manifold.getBody1());
        const btManifoldPoint* deepest = &manifold.getContactPoint(0);
        const SimObject::Part& partA = objectA.Parts()[deepest->m_index0];
        const SimObject::Part& partB = objectB.Parts()[deepest->m_index1];
        if (!IsHeard(partA, listeners) && !IsHeard(partB, listeners)) continue;
        const ColliderProxy& a = *partA.collider;
        const ColliderProxy& b = *partB.collider;

        Vec3 impulse;
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            const btManifoldPoint& point = manifold.getContactPoint(index);
            impulse += FromBullet(point.m_normalWorldOnB) * point.getAppliedImpulse();
            if (point.getDistance() < deepest->getDistance()) deepest = &point;
        }
        const std::pair<std::uint32_t, std::uint32_t> ids = std::minmax(a.id, b.id);
        if (deepest->getDistance() > TouchDistance && impulse == Vec3() && !Lists(before, ids)) continue;

        const bool aIsOlder = a.id < b.id;
        const float side = aIsOlder ? 1 : -1;
        patches.push_back({ids, aIsOlder ? &a : &b, aIsOlder ? &b : &a, FromBullet(deepest->getPositionWorldOnB()),
                           FromBullet(deepest->m_normalWorldOnB) * side,
                           (objectB.entryVelocity - objectA.entryVelocity) * side,
                           impulse * (TrueShare(objectA, objectB) * side)});
    }
    MergePatches();
}

void ContactReporter::MergePatches() {
    // A pair has a patch for each manifold in which it touches. Sorting the places, which are all different, gives
    // the order of a stable sort of the patches.
    places.clear();
    for (std::uint32_t i = 0; i < patches.size(); ++i) {
        const auto& [first, second] = patches[i].ids;
        places.push_back({(std::uint64_t{first} << 32) | second, i});
    }
    std::ranges::sort(places);

    now.clear();
    auto earlier = before.begin();
    for (std::size_t start = 0, end = 0; start < places.size(); start = end) {
        while (end < places.size() && places[end].pair == places[start].pair) ++end;
        // Summed from the last patch back, as the library's contacts always have been.
        Vec3 impulse = patches[places[end - 1].patch].impulse;
        for (std::size_t i = end - 1; i-- > start;) impulse = patches[places[i].patch].impulse + impulse;

        const Patch& patch = patches[places[start].patch];
        // A pair that touched before keeps its references, which saves reading both colliders again.
        while (earlier != before.end() && earlier->ids < patch.ids) ++earlier;
        const bool known = earlier != before.end() && earlier->ids == patch.ids;
        TouchingPair pair =
            known ? TouchingPair(patch.ids, earlier->older, earlier->newer) : TouchingPair(*patch.older, *patch.newer);
        now.push_back({std::move(pair), patch.point, patch.normal, patch.relativeVelocity, impulse});
    }
}

void ContactReporter::Deliver() {
    Compare(now, before, [](const Contact& contact, bool touched) {
        if (!touched && contact.IsCurrent()) Send(contact, &Component::OnCollisionEnter);
    });
    // An ending contact has no point, normal or impulse.
    Compare(before, now, [](const TouchingPair& pair, bool touches) {
        if (!touches && pair.IsCurrent()) Send({pair}, &Component::OnCollisionExit);
    });
}

void ContactReporter::Send(const Contact& contact, void (Component::*hook)(const Collision&)) {
    const auto send = [&](Collider& own, Collider& other, float side) {
        const Collision collision{other,
                                  other.AttachedBody(),
                                  contact.point,
                                  contact.normal * side,
                                  contact.relativeVelocity * side,
                                  contact.impulse * side};
        SendTo(own, Hook::Collision, [&](Component& component) { (component.*hook)(collision); });
    };
    send(*contact.older, *contact.newer, 1);
    send(*contact.newer, *contact.older, -1);
}

void TriggerReporter::SetTrigger(const ColliderProxy& collider, bool isTrigger) {
    std::erase(triggers, Ref(collider.collider));
    if (isTrigger) triggers.emplace_back(collider.collider);
}

void TriggerReporter::Collect(ColliderIndex& index, const LayerRules& rules) {
    before = std::exchange(now, {});
    std::erase_if(triggers, [](const Ref<Collider>& trigger) { return !trigger || !trigger->IsRunning(); });
    if (triggers.empty()) return;
    index.UpdateLinks();
    for (const Ref<Collider>& collider : triggers) {
        ColliderProxy& trigger = collider->Proxy();
        const ColliderGeometry& volume = trigger.Geometry();
        for (ColliderProxy* other : index.Within(volume.bounds, rules.TriggeringWith(trigger.layer))) {
            if (CanTrigger(trigger, *other) && other->Geometry().Overlaps(volume)) now.emplace_back(trigger, *other);
        }
    }
    std::ranges::sort(now, {}, &TouchingPair::ids);
    DropRepeats(now);
}

void TriggerReporter::Deliver() {
    Compare(now, before, [](const TouchingPair& pair, bool inside) {
        if (!pair.IsCurrent()) return;
        if (inside) {
            SendTrigger(pair, Hook::TriggerStay, &Component::OnTriggerStay);
        } else {
            SendTrigger(pair, Hook::Trigger, &Component::OnTriggerEnter);
        }
    });
    Compare(before, now, [](const TouchingPair& pair, bool inside) {
        if (!inside && pair.IsCurrent()) SendTrigger(pair, Hook::Trigger, &Component::OnTriggerExit);
    });
}

}  // namespace Rubbleyard
