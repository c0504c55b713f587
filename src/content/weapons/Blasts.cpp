#include "content/weapons/Blasts.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/core/Layers.h"

namespace Rubbleyard {
namespace {

using Effects::BlastSize;

/// Enough for a crowd: each character has fifteen parts.
constexpr int MostColliders = 160;
constexpr float ShellRadius = 0.08f;
constexpr float ShellFlightTime = 5;

struct Charge {
    const char* sound;
    float range;
    MaterialLevel level;
    /// It takes some nine fragments for each unit, nearest first, so it is this that sizes the hole.
    float strength;
    /// The impulse on each limb of a character.
    float push;
    int damage;
};

Charge ChargeOf(BlastSize size) {
    switch (size) {
        case BlastSize::Small: return {"ExplosionSmall", 3.2f, MaterialLevel::brick, 5, 50, 250};
        case BlastSize::Medium: return {"ExplosionMedium", 3.8f, MaterialLevel::metal, 8, 55, 300};
        case BlastSize::Large: break;
    }
    return {"ExplosionLarge", 5.5f, MaterialLevel::extrame, 18, 65, 600};
}

}  // namespace

void FitBlast(ExploisionObject& blast, BlastSize size) {
    const Charge charge = ChargeOf(size);
    blast.exloisionRange = charge.range;
    blast.attackLevel = charge.level;
    blast.attackLayerMask = {Layers::Default, Layers::BodyPart, Layers::Player};
    blast.destructionStrength = charge.strength;
    blast.hitDuration = Time::PhysicsStep;
    blast.attackForce = charge.push;
    blast.damage = charge.damage;
    blast.exploisionSound = {std::string("Sounds/") + charge.sound + ".wav"};
    blast.maxRaycast = MostColliders;
    blast.ExploisionEffect = Effects::Explosion(size);
}

RigidBody& MakeShell(SceneObject& root, BlastSize size) {
    root.SetLayer(Layers::Shell);
    root.Add<SphereCollider>(ShellRadius);
    FitBlast(root.Add<ExploisionBullet>(), size);
    root.DestroyAfter(ShellFlightTime);
    return root.Add<RigidBody>(RigidBodyDesc{.useGravity = false, .collisionMode = CollisionMode::Continuous});
}

}  // namespace Rubbleyard
