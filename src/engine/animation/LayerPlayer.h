#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"

namespace Rubbleyard {

/// Runs one layer of a controller for one animator.
class LayerPlayer {
public:
    LayerPlayer(Animator& owner, const AnimatorLayer& playedLayer);

    /// Matches the layer's clips, or their replacements, to the bones.
    void Bind(Skeleton& skeleton, std::span<const ClipOverride> overrides);
    /// Throws when the layer has no such state.
    void Enter(std::string_view stateName, float fade);
    const AnimatorState& State() const { return layer->states[playing.back().state]; }
    float Softening() const { return layer->softening; }

    /// Moves time on, lists the events passed on the way, and takes at most one transition.
    void Advance(float seconds, std::vector<ClipEvent>& passed);
    void Cover(Skeleton::Pose& pose);

    float weight;

private:
    struct Playback {
        std::size_t state = 0;
        /// Cycles played, or the share of a clip that does not loop.
        float phase = 0;
        float fade = 0;
        float age = 0;

        float Presence() const { return age >= fade ? 1 : age / fade; }
    };

    /// The clips that a state plays just now, and the share of the second.
    struct Mixture {
        const Skeleton::BoundClip* first = nullptr;
        const Skeleton::BoundClip* second = nullptr;
        float share = 0;
    };

    Mixture MixtureOf(std::size_t state) const;
    float CyclesPerSecond(std::size_t state) const;
    void Sample(const Playback& playback, Skeleton::Pose& pose);
    bool TakeFirst(const std::vector<Transition>& transitions, bool ended, bool mayRestart);
    bool Holds(const Condition& condition) const;

    Animator* animator;
    const AnimatorLayer* layer;
    float shownWeight;
    /// For each state, its clip or those of its blend.
    std::vector<std::vector<Skeleton::BoundClip>> clips;
    /// The current state comes last, after those that are still fading out.
    std::vector<Playback> playing{Playback()};
    // Kept between frames only to spare the allocations.
    Skeleton::Pose layerPose;
    Skeleton::Pose statePose;
    Skeleton::Pose blendPose;
};

}  // namespace Rubbleyard
