#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace Rubbleyard {
namespace {

using Point = AnimationClip::Track::Point;

// A clip of a single pose still needs a length to divide by.
constexpr float ShortestClip = 0.01f;

/// The harmonic mean of the slopes on either side, and level at a turning point, which rules out overshoot.
Vec3 SlopeThrough(const Point& before, const Point& at, const Point& after) {
    const Vec3 in = (at.value - before.value) / (at.time - before.time);
    const Vec3 out = (after.value - at.value) / (after.time - at.time);
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        const float product = in[axis] * out[axis];
        if (product > 0) slope[axis] = 2 * product / (in[axis] + out[axis]);
    }
    return slope;
}

/// Repeats the keys one period before and after, so that the seam is as smooth as any other place.
void WrapAround(std::vector<Point>& points, float length) {
    const std::vector<Point> period = std::exchange(points, {});
    for (const float shift : {-length, 0.0f, length}) {
        for (const Point& point : period) points.push_back({point.time + shift, point.value, {}});
    }
}

void Smooth(std::vector<Point>& points) {
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        points[i].slope = SlopeThrough(points[i - 1], points[i], points[i + 1]);
    }
}

}  // namespace

KeyPose With(KeyPose base, const KeyPose& changes) {
    base.insert(base.end(), changes.begin(), changes.end());
    return base;
}

Vec3 AnimationClip::Track::Sample(float time) const {
    std::size_t segment = 0;
    return Sample(time, segment);
}

Vec3 AnimationClip::Track::Sample(float time, std::size_t& segment) const {
    // The first point later than `time`, as a binary search would find it.
    const bool fits = segment <= points.size() && (segment == points.size() || points[segment].time > time) &&
                      (segment == 0 || points[segment - 1].time <= time);
    if (!fits) {
        segment = std::ranges::upper_bound(points, time, {}, &Point::time) - points.begin();
    }
    const auto next = points.begin() + static_cast<std::ptrdiff_t>(segment);
    if (next == points.begin()) return points.front().value;
    if (next == points.end()) return points.back().value;
    const Point& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float left = 1 - t;
    return previous.value + (next->value - previous.value) * (t * t * (3 - 2 * t)) +
           (previous.slope * left - next->slope * t) * (span * t * left);
}

AnimationClip::AnimationClip(ClipDesc desc)
    : name(std::move(desc.name)),
      loop(desc.loop),
      length(std::max({desc.length, desc.keys.empty() ? 0 : desc.keys.back().time, ShortestClip})),
      events(std::move(desc.events)) {
    for (const ClipDesc::Key& key : desc.keys) {
        for (const BoneKey& boneKey : key.pose) AddPoint(key.time, boneKey);
    }
    for (Track& track : tracks) {
        // A loop that spells out its closing key is taken at its word: a spin ends a full turn from where it began.
        const bool spansClip = track.points.front().time == 0 && track.points.back().time == length;
        if (loop && !spansClip) WrapAround(track.points, length);
        Smooth(track.points);
    }
}

void AnimationClip::AddPoint(float time, const BoneKey& key) {
    auto track = std::ranges::find_if(
        tracks, [&](const Track& candidate) { return candidate.bone == key.bone && candidate.channel == key.channel; });
    if (track == tracks.end()) track = tracks.insert(track, {key.bone, key.channel, {}});
    if (!track->points.empty() && track->points.back().time == time) track->points.pop_back();
    track->points.push_back({time, key.value, {}});
}

SharedClip MakeClip(ClipDesc desc) {
    return std::make_shared<const AnimationClip>(std::move(desc));
}

}  // namespace Rubbleyard
