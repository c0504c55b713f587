#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Rubbleyard {

class Animator;

/// A test of one parameter.
struct Condition {
    enum class Test { Above, Below, Triggered };

    static Condition IsTrue(std::string_view name) { return Above(name, 0.5f); }
    static Condition IsFalse(std::string_view name) { return Below(name, 0.5f); }
    static Condition Above(std::string_view name, float value) { return {std::string(name), Test::Above, value}; }
    static Condition Below(std::string_view name, float value) { return {std::string(name), Test::Below, value}; }
    /// Taking the transition uses the trigger up.
    static Condition Triggered(std::string_view name) { return {std::string(name), Test::Triggered, 0}; }

    std::string parameter;
    Test test;
    float threshold;
};

struct Transition {
    std::string to;
    /// All must hold.
    std::vector<Condition> when;
    /// Waits for the clip's end, or for the end of a loop's cycle.
    bool atEnd = false;
    /// Seconds of cross-fade.
    float fade = 0.15f;
};

/// Game code that a state carries. One hook serves every animator that uses the controller.
class StateHook {
public:
    virtual ~StateHook() = default;
    virtual void OnStateEnter(Animator& /*animator*/) const {}
    virtual void OnStateExit(Animator& /*animator*/) const {}
};

/// Mixes the two clips whose stops lie on either side of a parameter's value, keeping their cycles in step.
struct ClipBlend {
    struct Stop {
        float value;
        SharedClip clip;
    };

    std::string parameter;
    /// In rising order.
    std::vector<Stop> stops;
};

/// Plays `clip` or `blend`. What neither animates shows the layers below, and under them the rest pose.
struct AnimatorState {
    std::string name;
    SharedClip clip;
    ClipBlend blend;
    float speed = 1;
    /// A parameter that multiplies `speed`, if named.
    std::string speedParameter;
    /// The first that holds is taken.
    std::vector<Transition> transitions;
    std::shared_ptr<const StateHook> hook;
};

struct AnimatorLayer {
    /// The layer starts in the first.
    std::vector<AnimatorState> states;
    /// Tried before the current state's own, whichever that is, unless it is their destination.
    std::vector<Transition> fromAnyState;
    /// The bones that the layer may move; all when empty.
    std::vector<std::string> mask;
    float weight = 1;
    /// Seconds over which `Play` and changes of weight are eased in, so that the pose does not jump.
    float softening = 0;
};

struct AnimatorParameter {
    std::string name;
    float initial = 0;
};

/// The states of an animator and the rules that lead between them. Later layers cover earlier ones.
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
};

using SharedController = std::shared_ptr<const AnimatorController>;

SharedController MakeController(AnimatorController controller);

/// A controller that rests until one of `clips` is played, by the clip's name, and rests again after it.
SharedController MakeOneShotController(const std::vector<SharedClip>& clips);

/// A clip of a controller, and what one animator plays in its place; nothing plays the clip itself.
struct ClipOverride {
    SharedClip base;
    SharedClip replacement;
};

}  // namespace Rubbleyard
