#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// Turns a chain of bones, after the animators have posed them, until `aimer` points at `target`. It eases in when it
/// is enabled and out when it is disabled.
class AimIK : public Component {
public:
    struct Link {
        Ref<Transform> bone;
        /// How much of the turn that is still missing this bone makes.
        float share = 1;
    };

    /// From the trunk outwards. An animator must pose these bones every frame, or the turns add up.
    std::vector<Link> chain;
    /// Something below the chain, whose forward axis does the pointing.
    Ref<Transform> aimer;
    Ref<Transform> target;
    /// The furthest, in degrees, that the aim is turned away from the animated pose.
    float maxAngle = 80;
    /// A nearer target is aimed at as if it lay this far off, since the aimer could not be brought behind it.
    float minDistance = 1.5f;
    float easeTime = 0.15f;

    /// From 0, the animated pose, to 1, on target.
    float Influence() const { return influence; }
    /// The engine calls it once a frame.
    void Solve(float seconds);

    void OnEnable() override;

private:
    Vec3 PointToAimAt() const;

    float influence = 0;
};

}  // namespace Rubbleyard
