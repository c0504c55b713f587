#include "engine/physics/internal/ContactFilter.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/physics/internal/ColliderProxy.h"

namespace Rubbleyard {
namespace {

int PartIndex(const btCollisionObjectWrapper& side) {
    return side.getCollisionShape()->getUserIndex();
}

class ContactFilter final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        const bool swapped = m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
        const btCollisionObjectWrapper& first = swapped ? *m_body1Wrap : *m_body0Wrap;
        const btCollisionObjectWrapper& second = swapped ? *m_body0Wrap : *m_body1Wrap;
        if (!MayTouch(first, second)) return;
        btManifoldResult::addContactPoint(normal, point, distance);
        LabelContacts(*m_manifoldPtr, first, second);
    }
};

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy) {
    return *static_cast<const btCollisionObject*>(proxy.m_clientObject);
}

btCollisionObjectWrapper Wrap(const btCollisionObject& object) {
    return {nullptr, object.getCollisionShape(), &object, object.getWorldTransform(), -1, -1};
}

}  // namespace

void FindContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    // A third of the pairs are asleep: they are let go before their shapes and poses are read.
    const btCollisionObject& objectA = ObjectOf(*pair.m_pProxy0);
    const btCollisionObject& objectB = ObjectOf(*pair.m_pProxy1);
    if (!dispatcher.needsCollision(&objectA, &objectB)) return;
    const btCollisionObjectWrapper a = Wrap(objectA);
    const btCollisionObjectWrapper b = Wrap(objectB);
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
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& contact = manifold.getContactPoint(i);
        contact.m_index0 = PartIndex(first);
        contact.m_index1 = PartIndex(second);
        contact.m_combinedFriction = (a.friction + b.friction) / 2;
        contact.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
    }
}

}  // namespace Rubbleyard
