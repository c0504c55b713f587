/*
 * Runs Bullet's narrow phase on one broadphase pair and puts each reported contact through the
 * colliders' own rules. `FindContacts` wraps both objects, finds or reuses the pair's algorithm
 * and gives it a `ContactFilter` to report to. The filter maps each side's shape back to its part,
 * drops points between parts that may not touch and labels the rest. `MayTouch` and
 * `LabelContacts` offer the same two steps apart from the filter.
 */
#include "engine/physics/internal/ContactFilter.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/internal/ColliderProxy.h"

namespace Rubbleyard {
namespace {

// The shape's user index has to be its place in `Parts()`, since `PartOf` uses it as a subscript
// without a check.
int PartIndex(const btCollisionObjectWrapper& side) {
    return side.getCollisionShape()->getUserIndex();
}

/// How two parts meet: whether at all, and with what friction and bounce.
struct Meeting {
    bool mayTouch = false;
    float friction = 0;
    float bounciness = 0;
};

Meeting MeetingOf(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second) {
    const ColliderProxy& a = *PartOf(first).collider;
    const ColliderProxy& b = *PartOf(second).collider;
    if (!a.CollidesWith(b)) return {};
    const PhysicsMaterial& materialA = a.collider.GetMaterial();
    const PhysicsMaterial& materialB = b.collider.GetMaterial();
    // Both values are plain averages: frictions of 0.4 and 0.8 meet as 0.6, and a bounciness of 0
    // against 1 gives 0.5.
    return {true, (materialA.friction + materialB.friction) / 2, (materialA.bounciness + materialB.bounciness) / 2};
}

void Label(btPersistentManifold& manifold, int first, int second, const Meeting& meeting) {
    // A new point may take the place of an old one instead of going to the end, so all points are
    // labelled again.
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& contact = manifold.getContactPoint(i);
        contact.m_index0 = first;
        contact.m_index1 = second;
        contact.m_combinedFriction = meeting.friction;
        contact.m_combinedRestitution = meeting.bounciness;
    }
}

class ContactFilter final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        // An algorithm may report its sides in the opposite order to the manifold's. The part
        // indices must follow the manifold's bodies, or a reader of the contact would look up each
        // part in the wrong object.
        const bool swapped = m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
        const btCollisionObjectWrapper& first = swapped ? *m_body1Wrap : *m_body0Wrap;
        const btCollisionObjectWrapper& second = swapped ? *m_body0Wrap : *m_body1Wrap;
        const Sides sides{first.getCollisionObject(), PartIndex(first), second.getCollisionObject(), PartIndex(second)};
        // A shape pair gives several points in a row, and nothing about the parts changes within the step.
        if (sides != lastSides) {
            // The initial null objects match no real pair, so the first point of a filter's life
            // gets here and fills `lastMeeting`.
            lastSides = sides;
            lastMeeting = MeetingOf(first, second);
        }
        if (!lastMeeting.mayTouch) return;
        btManifoldResult::addContactPoint(normal, point, distance);
        Label(*m_manifoldPtr, sides.firstPart, sides.secondPart, lastMeeting);
    }

private:
    struct Sides {
        const btCollisionObject* first = nullptr;
        int firstPart = -1;
        const btCollisionObject* second = nullptr;
        int secondPart = -1;
        bool operator==(const Sides&) const = default;
    };

    Sides lastSides;
    Meeting lastMeeting;
};

}  // namespace

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

btCollisionObjectWrapper Wrap(const btCollisionObject& object) {
    // The wrapper refers to the object's transform instead of copying it, so the object has to
    // outlive the wrapper.
    return {nullptr, object.getCollisionShape(), &object, object.getWorldTransform(), -1, -1};
}

void FindContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // A third of the pairs are asleep: they are let go before their shapes and poses are read.
    const btCollisionObject& objectA = ObjectOf(*pair.m_pProxy0);
    const btCollisionObject& objectB = ObjectOf(*pair.m_pProxy1);
    if (!dispatcher.needsCollision(&objectA, &objectB)) return;
    const btCollisionObjectWrapper a = Wrap(objectA);
    const btCollisionObjectWrapper b = Wrap(objectB);
    // The algorithm stays with the pair for later calls, so it is looked up only when the pair has
    // none.
    if (!pair.m_algorithm) pair.m_algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    ContactFilter filter(&a, &b);
    pair.m_algorithm->processCollision(&a, &b, info, &filter);
}

const SimObject::Part& PartOf(const btCollisionObjectWrapper& side) {
    return SimObject::Of(*side.getCollisionObject()).Parts()[PartIndex(side)];
}

bool MayTouch(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second) {
    return PartOf(first).collider->CollidesWith(*PartOf(second).collider);
}

void LabelContacts(btPersistentManifold& manifold, const btCollisionObjectWrapper& first,
                   const btCollisionObjectWrapper& second) {
    const PhysicsMaterial& a = PartOf(first).collider->collider.GetMaterial();
    const PhysicsMaterial& b = PartOf(second).collider->collider.GetMaterial();
    // `Label` does not read `mayTouch`, and the rules are not consulted here. A caller that needs
    // them asks `MayTouch` first.
    Label(manifold, PartIndex(first), PartIndex(second),
          {true, (a.friction + b.friction) / 2, (a.bounciness + b.bounciness) / 2});
}

}  // namespace Rubbleyard
