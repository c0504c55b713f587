#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

class AimIK;
class Animator;

/// Runs the world's animators, and then its aim solvers.
class AnimationSystem : public System {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    /// It stays until it has let go of its bones.
    void Add(AimIK& aim);

    void Animate() override;
    void AfterAnimation() override;

private:
    std::vector<Ref<Animator>> animators;
    std::vector<Ref<AimIK>> aims;
};

}  // namespace Rubbleyard
