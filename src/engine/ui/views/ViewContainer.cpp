/*
 * Provides what the containers share: loading views, pooling them, and playing their transitions.
 * `Take` supplies a hidden view from the pool or from its template, `Play` shows or hides it, and
 * `Release` pools or destroys it. `InTurn` wraps whole operations, so that one does not change a
 * container's stack while another waits for a frame.
 */
#include "engine/ui/views/ViewContainer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/math/Ease.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Canvas.h"

namespace Rubbleyard {
namespace {

constexpr float GrowFrom = 0.88f;
constexpr float RiseFrom = -60;

CanvasGroup& GroupOf(SceneObject& object) {
    CanvasGroup* group = object.Get<CanvasGroup>();
    return group ? *group : object.Add<CanvasGroup>();
}

/// `presence` runs from 0, gone, to 1, fully there.
void Pose(View& view, const Vec3& rest, float presence) {
    // At a presence of 0, a growing view has a scale of 0.88 and a rising one lies 60 units below
    // its rest; at 1 both are at rest.
    GroupOf(view.Object()).alpha = presence;
    if (view.transition == ViewTransition::Grow) {
        view.GetTransform().SetLocalScale(Vec3(GrowFrom + (1 - GrowFrom) * Eased(Ease::OutBack, presence)));
    } else if (view.transition == ViewTransition::Rise) {
        view.GetTransform().SetLocalPosition(rest + Axis::Up * RiseFrom * (1 - Eased(Ease::OutQuad, presence)));
    }
}

}  // namespace

Routine ViewContainer::Preload(std::string resource, bool loadAsync) {
    if (loadAsync) co_await NextFrame();
    // Waits in the pool, hidden, until `Take` finds it by its resource.
    pool.emplace_back(Load(resource));
}

Routine ViewContainer::InTurn(Routine operation) {
    // Also an operation that fails or is stopped passes the turn on.
    struct Turn {
        // A `Ref`, since the container may be gone by the time a stopped operation is cleaned up.
        Ref<ViewContainer> container;
        ~Turn() {
            if (container) ++container->turnsEnded;
        }
    };
    Turn turn;
    turn.container = this;
    // The operation with number 2 waits until two turns have ended, so operations run in the order
    // of their numbers.
    const int number = turnsGiven++;
    while (turnsEnded < number) co_await NextFrame();
    co_await operation;
}

View& ViewContainer::Load(const std::string& resource) {
    const Template<View>* source = Use<Resources>().Find<Template<View>>(resource);
    if (!source) throw std::runtime_error("there is no view \"" + resource + "\"");

    // Built below a hidden object, so that the view is not enabled before it is shown.
    SceneObject& nursery = Object().AddChild("Loading");
    nursery.Hide();
    // Requested early, so that it also holds if `Instantiate` throws. It relies on the nursery
    // lasting until the view has moved out below.
    nursery.Destroy();
    View& view = source->Instantiate(Placement::Under(nursery));
    // Has to come before the move, or the view would be enabled on leaving its hidden parent.
    view.Object().Hide();
    view.Object().SetParent(&Object(), Keep::LocalPose);
    view.resource = resource;
    view.Initialize();
    return view;
}

View& ViewContainer::Take(const ViewOptions& options) {
    // Pooled views may have been destroyed elsewhere, and the search below dereferences each one.
    EraseAbsent(pool);
    const auto kept =
        std::ranges::find_if(pool, [&](const Ref<View>& view) { return view->resource == options.resource; });
    const bool reused = kept != pool.end();
    View& view = reused ? **kept : Load(options.resource);
    if (reused) pool.erase(kept);

    view.pooled = options.pooling == Pooling::AsContainerSays ? poolsViews : options.pooling == Pooling::Keep;
    // Moves the view in front of its siblings; the containers adjust the order from there.
    view.Object().SetSiblingIndex(std::numeric_limits<std::size_t>::max());
    if (options.onLoaded) options.onLoaded(view);
    return view;
}

Routine ViewContainer::Play(Ref<View> view, Direction direction, bool animated, Ref<SceneObject> backdrop) {
    const bool entering = direction == Direction::In;
    const Vec3 rest = view->GetTransform().LocalPosition();
    GroupOf(view->Object()).takesPointers = false;
    view->Object().Show();

    // Without animation the loop is skipped and no frame passes. A quarter of the way through,
    // presence is 0.25 on entering and 0.75 on leaving.
    for (float elapsed = 0; animated && elapsed < transitionTime; elapsed += Time::RealDelta()) {
        const float presence = entering ? elapsed / transitionTime : 1 - elapsed / transitionTime;
        Pose(*view, rest, presence);
        if (backdrop) GroupOf(*backdrop).alpha = presence;
        co_await NextFrame();
    }

    // A leaving view also returns to its full pose, so that it is ready for reuse. It is hidden
    // below before another frame is awaited, so this does not show.
    Pose(*view, rest, 1);
    if (backdrop) GroupOf(*backdrop).alpha = entering ? 1 : 0;
    GroupOf(view->Object()).takesPointers = true;
    view->Object().SetShown(entering);
    if (entering) view->OnEntered();
}

void ViewContainer::Release(View& view) {
    if (view.pooled) {
        pool.emplace_back(view);
    } else {
        view.Object().Destroy();
    }
}

}  // namespace Rubbleyard
