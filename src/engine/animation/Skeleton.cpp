/*
 * Matches clip tracks to scene objects and moves those by offsets from their rest poses. `Bind`
 * gives each object it finds a bone index that stays valid, as bones are only ever appended. Poses
 * are indexed by it, so a pose must hold `BoneCount()` entries before `Sample` or `Apply` uses it.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>

namespace Rubbleyard {

void Skeleton::BoundClip::Sample(float phase, Pose& pose) const {
    const float time = phase * clip->Length();
    for (const Target& target : targets) {
        const auto [track, bone] = std::pair(target.track, target.bone);
        const Vec3 value = track->Sample(time, target.segment);
        switch (track->channel) {
            case Channel::Position: pose[bone].position = value; break;
            case Channel::Rotation: pose[bone].rotation = Quat::Euler(value); break;
            case Channel::AxisAngle:
                // A zero vector has no direction to normalise, so it is caught first and means no
                // turn.
                pose[bone].rotation = IsNearZero(value) ? Quat() : Quat::AboutAxis(Normalized(value), Length(value));
                break;
            case Channel::Scale: pose[bone].scale = value; break;
        }
    }
}

Skeleton::BoundClip Skeleton::Bind(SceneObject& root, SharedClip clip, const std::vector<std::string>& mask) {
    BoundClip bound{.clip = std::move(clip)};
    for (const AnimationClip::Track& track : bound.clip->Tracks()) {
        if (!mask.empty() && std::ranges::find(mask, track.bone) == mask.end()) continue;
        const SceneObject* object = track.bone.empty() ? &root : root.FindDescendant(track.bone);
        if (!object) continue;
        const std::size_t index = IndexOf(object->GetTransform());
        // The flags only gather over all binds, so a channel is still written after the clip that
        // claimed it is replaced.
        bones[index].moves |= track.channel == Channel::Position;
        bones[index].turns |= track.channel == Channel::Rotation || track.channel == Channel::AxisAngle;
        bones[index].stretches |= track.channel == Channel::Scale;
        bound.targets.push_back({&track, index});
    }
    return bound;
}

std::size_t Skeleton::IndexOf(Transform& transform) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].transform.Get() == &transform) return i;
    }
    // Rest is read once: a later bind finds the bone above and does not take an animated pose for
    // rest.
    bones.push_back({transform, {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()}});
    return bones.size() - 1;
}

void Skeleton::Apply(const Pose& pose) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        Transform* transform = bone.transform.Get();
        if (!transform) continue;
        // One call sets both, so a channel that no clip claimed is passed its present value. A
        // rest position of 1 and an offset of 0.5 give 1.5.
        if (bone.moves || bone.turns) {
            transform->SetLocalPose(
                bone.moves ? bone.rest.position + pose[i].position : transform->LocalPosition(),
                bone.turns ? Quat(bone.rest.rotation * pose[i].rotation) : transform->LocalRotation());
        }
        if (bone.stretches) transform->SetLocalScale(bone.rest.scale * pose[i].scale);
    }
}

void Skeleton::Mix(Pose& pose, const Pose& other, float weight) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i].position = Lerp(pose[i].position, other[i].position, weight);
        if (pose[i].rotation != other[i].rotation)
            pose[i].rotation = Slerp(pose[i].rotation, other[i].rotation, weight);
        pose[i].scale = Lerp(pose[i].scale, other[i].scale, weight);
    }
}

}  // namespace Rubbleyard
