#include "game/weapons/explosives/RocketLaucher.h"

#include "engine/physics/Physics.h"

namespace Rubbleyard {

void RocketLaucher::Shot() {
    SpendRound();
    PlayShootAnimation();
    RigidBody& body = rocket.Instantiate(Placement::At(*m_shotPoint));
    body.AddForce(m_shotPoint->Forward() * shootForce, ForceMode::VelocityChange);
    // Or it could go off in the tube, or against the arm that holds the tube.
    for (Collider* shell : body.Object().GetAllInTree<Collider>()) {
        for (Collider* own : Object().Root().GetAllInTree<Collider>()) Physics::IgnoreCollision(*shell, *own);
    }
    PlayShotEffects();
}

}  // namespace Rubbleyard
