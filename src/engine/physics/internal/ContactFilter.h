#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/physics/internal/SimObject.h"

namespace Rubbleyard {

/// Finds the contacts of a pair of simulated objects by our rules, in which each collider has its own layer, ignored
/// partners and material.
void FindContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

const btCollisionObject& ObjectOf(const btBroadphaseProxy& proxy);
/// A whole object, as the dispatcher hands it to an algorithm.
btCollisionObjectWrapper Wrap(const btCollisionObject& object);

const SimObject::Part& PartOf(const btCollisionObjectWrapper& side);
bool MayTouch(const btCollisionObjectWrapper& first, const btCollisionObjectWrapper& second);
/// Gives the contacts of two parts their friction and bounce, and as their two indices those of the parts.
void LabelContacts(btPersistentManifold& manifold, const btCollisionObjectWrapper& first,
                   const btCollisionObjectWrapper& second);

}  // namespace Rubbleyard
