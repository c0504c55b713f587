#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"

namespace Rubbleyard {

/// `Rotation` is pitch, yaw and roll. `AxisAngle` is an axis whose length is the angle, which suits computed poses
/// because it has no gimbal lock. A clip turns each bone in one of the two ways.
enum class Channel { Position, Rotation, AxisAngle, Scale };

/// One channel of one bone, relative to the bone's rest pose. A bone is any object below the animator, found by name;
/// the empty name is the animator's own object.
struct BoneKey {
    std::string bone;
    Channel channel;
    Vec3 value;
};

/// Shifts a bone from where it rests, in its parent's space.
inline BoneKey Shift(std::string_view bone, const Vec3& offset) {
    return {std::string(bone), Channel::Position, offset};
}

/// Turns a bone from how it rests. The angles themselves are interpolated, so 0 to 360 is a full spin.
inline BoneKey Turn(std::string_view bone, float pitch, float yaw = 0, float roll = 0) {
    return {std::string(bone), Channel::Rotation, {pitch, yaw, roll}};
}

/// Multiplies a bone's resting scale.
inline BoneKey Stretch(std::string_view bone, const Vec3& factor) {
    return {std::string(bone), Channel::Scale, factor};
}

/// Where a channel is listed twice, the later entry holds.
using KeyPose = std::vector<BoneKey>;

/// `base` with `changes` laid over it.
KeyPose With(KeyPose base, const KeyPose& changes);

/// What a clip announces as it plays. Declare each once, as a constant that the clips and their listeners share.
struct ClipEvent {
    std::string_view name;
    constexpr bool operator==(const ClipEvent&) const = default;
};

struct ClipDesc {
    struct Key {
        float time;
        KeyPose pose;
    };
    struct Cue {
        float time;
        ClipEvent event;
    };

    std::string name;
    /// A loop flows from its last key back into its first, which it reaches again at `length`.
    bool loop = false;
    /// Seconds; 0 ends the clip at its last key.
    float length = 0;
    /// In time order. A channel moves smoothly through the keys that list it and never overshoots one.
    std::vector<Key> keys;
    /// In time order.
    std::vector<Cue> events;
};

/// An immutable piece of motion.
class AnimationClip {
public:
    struct Track {
        struct Point {
            float time;
            Vec3 value;
            Vec3 slope;
        };

        Vec3 Sample(float time) const;
        /// The same, starting the search at `segment`, the index of the first point after the time last sampled,
        /// which it then updates: a clip that plays on mostly stays between the same two points.
        Vec3 Sample(float time, std::size_t& segment) const;

        std::string bone;
        Channel channel;
        std::vector<Point> points;
    };

    explicit AnimationClip(ClipDesc desc);

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    bool Loops() const { return loop; }
    const std::vector<Track>& Tracks() const { return tracks; }
    const std::vector<ClipDesc::Cue>& Events() const { return events; }

private:
    void AddPoint(float time, const BoneKey& key);

    std::string name;
    bool loop;
    float length;
    std::vector<Track> tracks;
    std::vector<ClipDesc::Cue> events;
};

using SharedClip = std::shared_ptr<const AnimationClip>;

SharedClip MakeClip(ClipDesc desc);

}  // namespace Rubbleyard
