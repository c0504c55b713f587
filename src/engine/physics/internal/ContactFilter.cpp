#include "engine/physics/internal/ContactFilter.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/physics/internal/ColliderProxy.h"
#include "engine/physics/internal/SimObject.h"

namespace Rubbleyard {
namespace {

/// What has sunk no deeper than this into a triangle's plane is sliding over it, and must not trip on its edge.
constexpr float SeamDepth = 0.04f;
/// A contact whose normal leans further behind a triangle than this comes from inside the mesh.
constexpr float BackLean = -0.1f;

int PartIndex(const btCollisionObjectWrapper& side) {
    const int index = side.getCollisionShape()->getUserIndex();
    return index >= 0 ? index : PartIndex(*side.m_parent);
}

const ColliderProxy& ColliderOf(const btCollisionObjectWrapper& side) {
    return *SimObject::Of(*side.getCollisionObject()).Parts()[PartIndex(side)].collider;
}

bool IsTriangle(const btCollisionObjectWrapper& side) {
    return side.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

/// Mends `normal`, which points from a mesh's triangle to a convex shape. Returns false to drop the contact.
bool MendNormal(btVector3& normal, const btCollisionObjectWrapper& mesh, const btCollisionObjectWrapper& other) {
    const auto& triangle = static_cast<const btTriangleShape&>(*mesh.getCollisionShape());
    btVector3 front;
    triangle.calcNormal(front);
    front = mesh.getWorldTransform().getBasis() * front;
    if (!(normal.dot(front) >= BackLean)) return false;

    const auto& convex = static_cast<const btConvexShape&>(*other.getCollisionShape());
    const btTransform& pose = other.getWorldTransform();
    const btVector3 lowest = pose * convex.localGetSupportingVertex(-front * pose.getBasis());
    if ((lowest - mesh.getWorldTransform() * triangle.m_vertices1[0]).dot(front) > -SeamDepth) normal = front;
    return true;
}

class ContactFilter final : public btManifoldResult {
public:
    using btManifoldResult::btManifoldResult;

    void addContactPoint(const btVector3& normalOnSecond, const btVector3& point, btScalar distance) override {
        const bool swapped = m_manifoldPtr->getBody0() != m_body0Wrap->getCollisionObject();
        const btCollisionObjectWrapper& first = swapped ? *m_body1Wrap : *m_body0Wrap;
        const btCollisionObjectWrapper& second = swapped ? *m_body0Wrap : *m_body1Wrap;
        if (distance > m_manifoldPtr->getContactBreakingThreshold()) return;
        if (!ColliderOf(first).CollidesWith(ColliderOf(second))) return;

        // The library always puts a mesh second.
        btVector3 normal = normalOnSecond;
        if (IsTriangle(second) && !MendNormal(normal, second, first)) return;
        btManifoldResult::addContactPoint(normal, point, distance);
        Label(first, second);
    }

private:
    /// A manifold belongs to one pair of parts, so all its contacts are alike.
    void Label(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second) {
        const PhysicsMaterial& a = ColliderOf(first).collider.GetMaterial();
        const PhysicsMaterial& b = ColliderOf(second).collider.GetMaterial();
        for (int i = 0; i < m_manifoldPtr->getNumContacts(); ++i) {
            btManifoldPoint& contact = m_manifoldPtr->getContactPoint(i);
            contact.m_index0 = PartIndex(first);
            contact.m_index1 = PartIndex(second);
            contact.m_combinedFriction = (a.friction + b.friction) / 2;
            contact.m_combinedRestitution = (a.bounciness + b.bounciness) / 2;
        }
    }
};

btCollisionObjectWrapper Wrap(const btBroadphaseProxy& proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    return {nullptr, object->getCollisionShape(), object, object->getWorldTransform(), -1, -1};
}

}  // namespace

void FindContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const btCollisionObjectWrapper a = Wrap(*pair.m_pProxy0);
    const btCollisionObjectWrapper b = Wrap(*pair.m_pProxy1);
    if (!dispatcher.needsCollision(a.getCollisionObject(), b.getCollisionObject())) return;
    if (!pair.m_algorithm) pair.m_algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    ContactFilter filter(&a, &b);
    pair.m_algorithm->processCollision(&a, &b, info, &filter);
}

}  // namespace Rubbleyard
