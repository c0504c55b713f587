/*
 * Plays one layer's states and writes their blend over the pose of the layers below. `Bind` must
 * come first, as `Advance` and `Cover` look up bound clips by state index. `Advance` moves the
 * phases of all playbacks, lists the events of the current one and may take a transition, which
 * calls the hooks through `Enter`. `Cover` then samples those playbacks, oldest first, without
 * changing them.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"

namespace Rubbleyard {
namespace {

/// Lists the events from phase `from` up to, but not including, phase `to`.
void ListEvents(const AnimationClip& clip, float from, float to, std::vector<ClipEvent>& passed) {
    // Cues recur in each cycle of a loop. From phase 0.9 to 1.2, a cue at 0.2 s of a 2 s clip is
    // tried at 0.1 and 1.1, and listed for 1.1.
    const int firstCycle = clip.Loops() ? static_cast<int>(from) : 0;
    const int lastCycle = clip.Loops() ? static_cast<int>(to) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const ClipDesc::Cue& cue : clip.Events()) {
            const float phase = static_cast<float>(cycle) + cue.time / clip.Length();
            if (phase >= from && phase < to) passed.push_back(cue.event);
        }
    }
}

// In a loop 2.3 gives 0.3 and -0.25 gives 0.75; otherwise 1.4 gives 1, which holds the clip's end.
float PhaseWithin(const AnimationClip& clip, float phase) {
    return clip.Loops() ? phase - std::floor(phase) : std::min(phase, 1.0f);
}

}  // namespace

LayerPlayer::LayerPlayer(Animator& owner, const AnimatorLayer& playedLayer)
    : weight(playedLayer.weight), animator(&owner), layer(&playedLayer), shownWeight(weight) {}

void LayerPlayer::Bind(Skeleton& skeleton, std::span<const ClipOverride> overrides) {
    const auto bind = [&](const SharedClip& clip) {
        const auto pair = std::ranges::find(overrides, clip, &ClipOverride::base);
        const bool replaced = pair != overrides.end() && pair->replacement;
        clips.back().push_back(skeleton.Bind(animator->Object(), replaced ? pair->replacement : clip, layer->mask));
    };
    clips.clear();
    for (const AnimatorState& state : layer->states) {
        // Added even for a state without clips, so that indices match `layer->states`.
        clips.emplace_back();
        if (state.clip) bind(state.clip);
        for (const ClipBlend::Stop& stop : state.blend.stops) bind(stop.clip);
    }
}

void LayerPlayer::Enter(std::string_view stateName, float fade) {
    const auto next = std::ranges::find(layer->states, stateName, &AnimatorState::name);
    if (next == layer->states.end()) throw std::logic_error("the animator has no state " + std::string(stateName));
    // Runs while `State()` is still the old state; the enter hook below sees the new one.
    if (const auto& hook = State().hook) hook->OnStateExit(*animator);
    if (fade <= 0) playing.clear();
    playing.push_back({.state = static_cast<std::size_t>(next - layer->states.begin()), .fade = fade});
    if (next->hook) next->hook->OnStateEnter(*animator);
}

void LayerPlayer::Advance(float seconds, std::vector<ClipEvent>& passed) {
    shownWeight = layer->softening > 0 ? MoveTowards(shownWeight, weight, seconds / layer->softening) : weight;
    const float before = playing.back().phase;
    for (Playback& playback : playing) {
        playback.phase += seconds * CyclesPerSecond(playback.state);
        playback.age += seconds;
    }
    while (playing.size() > 1 && playing[1].Presence() >= 1) playing.erase(playing.begin());

    Playback& current = playing.back();
    // A state without clips counts as ended at once, so its `atEnd` transitions do not wait.
    bool ended = true;
    if (const Mixture mixture = MixtureOf(current.state); mixture.first) {
        // Only the clip with the larger share is asked for events, so a blend does not list both
        // clips' cues.
        const AnimationClip& clip = *(mixture.share > 0.5f ? mixture.second : mixture.first)->clip;
        ended = current.phase > 1;
        const float reached = current.phase;
        // Wrapped, so that a loop keeps its precision however long it runs.
        if (clip.Loops() && ended) current.phase -= std::floor(current.phase);
        ListEvents(clip, before, reached, passed);
    }
    if (!TakeFirst(layer->fromAnyState, ended, false)) TakeFirst(State().transitions, ended, true);
}

bool LayerPlayer::TakeFirst(const std::vector<Transition>& transitions, bool ended, bool mayRestart) {
    for (const Transition& transition : transitions) {
        if ((transition.atEnd && !ended) || (!mayRestart && transition.to == State().name)) continue;
        if (!std::ranges::all_of(transition.when, [this](const Condition& test) { return Holds(test); })) continue;
        for (const Condition& condition : transition.when) {
            // Used up only after every condition held, and before `Enter`, so that a trigger set
            // by a hook stays set.
            if (condition.test == Condition::Test::Triggered) animator->ResetTrigger(condition.parameter);
        }
        Enter(transition.to, transition.fade);
        return true;
    }
    return false;
}

bool LayerPlayer::Holds(const Condition& condition) const {
    const float value = animator->GetFloat(condition.parameter);
    // A set trigger is 1 against a threshold of 0, so it shares the test of `Above`. A value equal
    // to the threshold passes neither way.
    return condition.test == Condition::Test::Below ? value < condition.threshold : value > condition.threshold;
}

LayerPlayer::Mixture LayerPlayer::MixtureOf(std::size_t state) const {
    const std::vector<Skeleton::BoundClip>& bound = clips[state];
    if (bound.empty()) return {};
    if (bound.size() == 1) return {&bound[0], &bound[0], 0};

    const ClipBlend& blend = layer->states[state].blend;
    const float value = animator->GetFloat(blend.parameter);
    // With stops at 0, 2 and 6, a value of 3 moves `next` to 2 and gives a share of (3 - 2) / (6 -
    // 2) = 0.25.
    std::size_t next = 1;
    while (next + 1 < bound.size() && blend.stops[next].value <= value) ++next;
    return {&bound[next - 1], &bound[next], InverseLerp(blend.stops[next - 1].value, blend.stops[next].value, value)};
}

float LayerPlayer::CyclesPerSecond(std::size_t state) const {
    const Mixture mixture = MixtureOf(state);
    if (!mixture.first) return 0;
    const AnimatorState& desc = layer->states[state];
    const float speed = desc.speed * (desc.speedParameter.empty() ? 1 : animator->GetFloat(desc.speedParameter));
    // Rates are mixed, not lengths: clips of 1 s and 2 s at a share of 0.5 run at 0.75 cycles per
    // second.
    return speed * Lerp(1 / mixture.first->clip->Length(), 1 / mixture.second->clip->Length(), mixture.share);
}

void LayerPlayer::Cover(Skeleton::Pose& pose) {
    if (shownWeight <= 0) return;
    layerPose = pose;
    // The oldest counts in full, whatever its own fade; each later one is mixed over it by its
    // presence.
    Sample(playing.front(), layerPose);
    for (const Playback& playback : std::span(playing).subspan(1)) {
        statePose = pose;
        Sample(playback, statePose);
        Skeleton::Mix(layerPose, statePose, playback.Presence());
    }
    if (shownWeight >= 1) {
        pose.swap(layerPose);
    } else {
        Skeleton::Mix(pose, layerPose, shownWeight);
    }
}

void LayerPlayer::Sample(const Playback& playback, Skeleton::Pose& pose) {
    const auto [first, second, share] = MixtureOf(playback.state);
    if (!first) return;
    // Copied before the first clip writes, so that a channel only one clip animates blends with
    // what lies below.
    if (share > 0) blendPose = pose;
    first->Sample(PhaseWithin(*first->clip, playback.phase), pose);
    if (share <= 0) return;
    second->Sample(PhaseWithin(*second->clip, playback.phase), blendPose);
    Skeleton::Mix(pose, blendPose, share);
}

}  // namespace Rubbleyard
