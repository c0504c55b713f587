/*
 * Wraps controllers as shared constants and builds a one-layer controller that starts in a state
 * without a clip.
 */
#include "engine/animation/AnimatorController.h"

namespace Rubbleyard {

SharedController MakeController(AnimatorController controller) {
    return std::make_shared<const AnimatorController>(std::move(controller));
}

SharedController MakeOneShotController(const std::vector<SharedClip>& clips) {
    const std::string rest = "Rest";
    AnimatorLayer layer{.states = {{.name = rest}}};
    for (const SharedClip& clip : clips) {
        // A looping clip also goes back to rest, after its first cycle.
        layer.states.push_back({.name = clip->Name(), .clip = clip, .transitions = {{.to = rest, .atEnd = true}}});
    }
    return MakeController({.layers = {layer}});
}

}  // namespace Rubbleyard
