#pragma once

#include <list>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Event.h"

namespace Rubbleyard {

class LayerPlayer;

/// Poses the objects below it from the clips of a controller, between the updates and the late updates. While it is
/// disabled its time stands still and it moves nothing. Naming a state or parameter that does not exist throws.
class Animator : public Component {
public:
    /// Set once. The bones' poses when the animator is first used are their rest poses.
    SharedController controller;

    explicit Animator(SharedController played = nullptr);
    ~Animator() override;

    float GetFloat(std::string_view parameter) { return ValueOf(parameter); }
    bool GetBool(std::string_view parameter) { return ValueOf(parameter) != 0; }
    void SetFloat(std::string_view parameter, float value) { ValueOf(parameter) = value; }
    void SetBool(std::string_view parameter, bool value) { ValueOf(parameter) = value ? 1 : 0; }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    void ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }

    /// Starts a state from its beginning, also when it is the current one.
    void Play(std::string_view state, std::size_t layer = 0);
    /// As `Play`, blending over `seconds` from whatever shows now.
    void CrossFade(std::string_view state, float seconds, std::size_t layer = 0);
    /// The state that is playing or fading in.
    const std::string& CurrentState(std::size_t layer = 0);

    float LayerWeight(std::size_t layer);
    void SetLayerWeight(std::size_t layer, float weight);

    /// Every clip of the controller, with its replacement.
    const std::vector<ClipOverride>& Overrides();
    /// Takes over the replacements of `pairs`. States that are playing go on from where they are.
    void ApplyOverrides(const std::vector<ClipOverride>& pairs);

    /// Raised, after the frame's pose is set, whenever the current state of a layer plays past `event`.
    Event<>& On(ClipEvent event);

    /// Moves time on and poses the bones. The engine calls it once a frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Listeners {
        ClipEvent event;
        Event<> raised;
    };

    /// Sets up on first use rather than at creation, so that the controller and the bones may be added afterwards.
    void Prepare();
    LayerPlayer& PlayerOf(std::size_t layer);
    float& ValueOf(std::string_view parameter);

    std::vector<float> values;
    std::vector<LayerPlayer> players;
    std::vector<ClipOverride> overrides;
    std::list<Listeners> listeners;
    Skeleton skeleton;
    Skeleton::Pose pose;
};

}  // namespace Rubbleyard
