/*
 * Keeps the shown activities sorted from back to front, with their order among the siblings to
 * match. Showing inserts a view by layer and order; hiding takes out every view of a name, or all
 * of them, one after another.
 */
#include "engine/ui/views/ActivityContainer.h"

#include <algorithm>

namespace Rubbleyard {

Routine ActivityContainer::RunShow(ActivityOptions options) {
    if (options.view.loadAsync) co_await NextFrame();
    const Entry entry{Take(options.view), options.view.resource,
                      std::pair(options.sortingLayer.value_or(0), options.orderInLayer.value_or(0))};

    // Finds the first entry with a greater order, so among equals the newest lies in front.
    const auto above = std::ranges::upper_bound(shown, entry.order, {}, &Entry::order);
    if (above != shown.end()) entry.view->Object().SetSiblingIndex(above->view->Object().SiblingIndex());
    shown.insert(above, entry);
    co_await Play(entry.view, Direction::In, options.view.playAnimation);
}

Routine ActivityContainer::RunHide(std::optional<std::string> resource, bool animated) {
    // Runs backwards, so that erasing does not shift the entries still to be visited.
    for (std::size_t index = shown.size(); index-- > 0;) {
        if (resource && shown[index].resource != *resource) continue;
        const Ref<View> view = shown[index].view;
        shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(index));
        co_await Play(view, Direction::Out, animated);
        Release(*view);
    }
}

}  // namespace Rubbleyard
