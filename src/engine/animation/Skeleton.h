#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// The objects that one animator's clips move, each with the pose it had when a clip first named it.
class Skeleton {
public:
    /// How far one bone is from its rest pose.
    struct Offset {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };
    using Pose = std::vector<Offset>;

    /// A clip's tracks matched to bones, without those that are masked out or name no object.
    struct BoundClip {
        struct Target {
            const AnimationClip::Track* track;
            std::size_t bone;
            /// Where the last sample fell among the track's points; a hint that only speeds the next search.
            mutable std::size_t segment = 0;
        };

        /// Overwrites the channels that the clip animates; `phase` runs from 0 to 1.
        void Sample(float phase, Pose& pose) const;

        SharedClip clip;
        std::vector<Target> targets;
    };

    BoundClip Bind(SceneObject& root, SharedClip clip, const std::vector<std::string>& mask);
    std::size_t BoneCount() const { return bones.size(); }
    /// Writes only the channels that some bound clip animates, so that other code may own the others.
    void Apply(const Pose& pose) const;

    static void Mix(Pose& pose, const Pose& other, float weight);

private:
    struct Bone {
        Ref<Transform> transform;
        Offset rest;
        bool moves = false;
        bool turns = false;
        bool stretches = false;
    };

    std::size_t IndexOf(Transform& transform);

    std::vector<Bone> bones;
};

}  // namespace Rubbleyard
