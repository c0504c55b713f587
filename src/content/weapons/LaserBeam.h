#pragma once

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/weapons/special/LaserGun.h"

namespace Rubbleyard {

/// What is seen of a laser gun's beam: it reaches from the muzzle to what it meets, and throws sparks there.
class LaserBeam final : public Component {
public:
    /// Adds the beam, hidden, at the gun's muzzle.
    static SceneObject& AddTo(LaserGun& gun, const Color& color);

    void OnLateUpdate() override;

private:
    Ref<LaserGun> gun;
    std::vector<Ref<LineRenderer>> lines;
    Ref<ParticleSystem> sparks;
};

}  // namespace Rubbleyard
