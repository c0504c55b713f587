#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace Rubbleyard {

/// Finds the contacts of a pair of simulated objects by our rules: each collider has its own layer, ignored partners
/// and material, and triangles have a front only. A contact's two indices are those of the objects' parts.
void FindContacts(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);

}  // namespace Rubbleyard
