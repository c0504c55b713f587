/*
 * Moves between full screens while keeping one behind the moving one, so that no gap shows.
 */
#include "engine/ui/views/ScreenContainer.h"

#include <stdexcept>

namespace Rubbleyard {

Routine ScreenContainer::RunPush(ScreenOptions options) {
    if (options.view.loadAsync) co_await NextFrame();
    const Ref<View> view = Take(options.view);
    co_await Play(view, Direction::In, options.view.playAnimation);

    // Hidden only now, since the old screen is visible behind the new one during its transition.
    if (!stack.empty()) stack.back().view->Object().Hide();
    if (!stack.empty() && !stack.back().stays) {
        Release(*stack.back().view);
        stack.pop_back();
    }
    stack.push_back({view, options.stack});
}

Routine ScreenContainer::RunPop(bool animated) {
    if (stack.empty()) throw std::runtime_error("there is no screen to close");
    const Ref<View> view = stack.back().view;
    stack.pop_back();
    // The screen below returns at once and without animation, ready to be uncovered as the top one
    // leaves.
    if (!stack.empty()) co_await Play(stack.back().view, Direction::In, false);
    co_await Play(view, Direction::Out, animated);
    Release(*view);
}

}  // namespace Rubbleyard
