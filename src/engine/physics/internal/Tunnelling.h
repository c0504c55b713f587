#pragma once

#include "engine/physics/RigidBody.h"

namespace Rubbleyard {

class ColliderIndex;
class SimObject;

/// Brings a body that would pass through something in the coming step up against it at once, so that the step finds an
/// ordinary contact. The library's own remedy leaves out compound shapes and reports no contact.
void PreventTunnelling(SimObject& object, CollisionMode mode, ColliderIndex& index);

}  // namespace Rubbleyard
