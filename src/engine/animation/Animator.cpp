/*
 * Plays a controller's layers on the objects below it. Prepare sets up the parameters, the clip
 * overrides and one player per layer on first use, and the methods that need them call it first,
 * so they work before the first frame too. Each frame Advance moves the players on, lays their
 * poses over one another, applies the result and then announces the events passed.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/LayerPlayer.h"

namespace Rubbleyard {
namespace {

// Lists each clip once, in the order first met, however many states or blends share it. An empty
// replacement means that the clip itself plays.
std::vector<ClipOverride> ListClips(const AnimatorController& controller) {
    std::vector<ClipOverride> pairs;
    const auto list = [&pairs](const SharedClip& clip) {
        if (clip && std::ranges::find(pairs, clip, &ClipOverride::base) == pairs.end()) pairs.push_back({clip, {}});
    };
    for (const AnimatorLayer& layer : controller.layers) {
        for (const AnimatorState& state : layer.states) {
            list(state.clip);
            for (const ClipBlend::Stop& stop : state.blend.stops) list(stop.clip);
        }
    }
    return pairs;
}

}  // namespace

Animator::Animator(SharedController played) : controller(std::move(played)) {}

Animator::~Animator() = default;

void Animator::OnEnable() {
    Use<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
    Use<AnimationSystem>().Remove(*this);
}

// A filled `players` marks the work as done. `values` follows the order of the controller's
// parameters, which ValueOf relies on, and the overrides must be listed before the players bind to
// them.
void Animator::Prepare() {
    if (!players.empty()) return;
    if (!controller) throw std::logic_error("the animator of " + Object().Name() + " has no controller");
    for (const AnimatorParameter& parameter : controller->parameters) values.push_back(parameter.initial);
    overrides = ListClips(*controller);
    for (const AnimatorLayer& layer : controller->layers) players.emplace_back(*this, layer).Bind(skeleton, overrides);
}

LayerPlayer& Animator::PlayerOf(std::size_t layer) {
    Prepare();
    // `at` throws for a layer that the controller does not have.
    return players.at(layer);
}

float& Animator::ValueOf(std::string_view parameter) {
    Prepare();
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (controller->parameters[i].name == parameter) return values[i];
    }
    throw std::logic_error("the animator has no parameter " + std::string(parameter));
}

// A cross-fade too, over the layer's own softening time instead of one the caller picks.
void Animator::Play(std::string_view state, std::size_t layer) {
    CrossFade(state, PlayerOf(layer).Softening(), layer);
}

void Animator::CrossFade(std::string_view state, float seconds, std::size_t layer) {
    PlayerOf(layer).Enter(state, seconds);
}

const std::string& Animator::CurrentState(std::size_t layer) {
    return PlayerOf(layer).State().name;
}

float Animator::LayerWeight(std::size_t layer) {
    return PlayerOf(layer).weight;
}

void Animator::SetLayerWeight(std::size_t layer, float weight) {
    PlayerOf(layer).weight = Clamp01(weight);
}

const std::vector<ClipOverride>& Animator::Overrides() {
    Prepare();
    return overrides;
}

// Pairs whose base the controller does not use are ignored, and clips not mentioned keep their
// present replacement. The players are bound again so that they take up the change.
void Animator::ApplyOverrides(const std::vector<ClipOverride>& pairs) {
    Prepare();
    for (const ClipOverride& pair : pairs) {
        const auto own = std::ranges::find(overrides, pair.base, &ClipOverride::base);
        if (own != overrides.end()) own->replacement = pair.replacement;
    }
    for (LayerPlayer& player : players) player.Bind(skeleton, overrides);
}

// The entry is made on first request, by a listener or by Advance, so raising an event that nobody
// listens to is no special case.
Event<>& Animator::On(ClipEvent event) {
    const auto known = std::ranges::find(listeners, event, &Listeners::event);
    return known != listeners.end() ? known->raised : listeners.emplace_back(Listeners{event, {}}).raised;
}

void Animator::Advance(float seconds) {
    // Without a controller a frame passes quietly, whereas asking for a state or parameter throws
    // in Prepare.
    if (!controller) return;
    Prepare();
    std::vector<ClipEvent> passed;
    for (LayerPlayer& player : players) player.Advance(seconds, passed);

    // Starts from a blank pose each frame, so nothing adds up from the last one. The layers then
    // cover it in the controller's order.
    pose.assign(skeleton.BoneCount(), {});
    for (LayerPlayer& player : players) player.Cover(pose);
    skeleton.Apply(pose);

    // Raised last, when the loops over the players are over and the pose is applied, so a listener
    // may start another state.
    for (const ClipEvent event : passed) On(event).Raise();
}

}  // namespace Rubbleyard
