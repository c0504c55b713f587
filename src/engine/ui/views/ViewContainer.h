#pragma once

#include <vector>

#include "engine/ui/views/View.h"

namespace Rubbleyard {

/// Base of what holds views as its children. Operations are routines to await, which take turns in the order in which
/// they began, and throw when a resource cannot be loaded.
class ViewContainer : public Component {
public:
    bool poolsViews = true;
    /// In real seconds.
    float transitionTime = 0.18f;

    /// Puts one copy of the resource into the pool.
    Routine Preload(std::string resource, bool loadAsync = true);

protected:
    enum class Direction { In, Out };

    /// Runs `operation` once those before it have ended.
    Routine InTurn(Routine operation);
    /// A hidden view, from the pool or new, as the last child.
    View& Take(const ViewOptions& options);
    /// Brings a view in or out, and fades `backdrop` along with it. No pointer reaches the view meanwhile.
    Routine Play(Ref<View> view, Direction direction, bool animated, Ref<SceneObject> backdrop = {});
    /// Pools or destroys a view that has left.
    void Release(View& view);

private:
    View& Load(const std::string& resource);

    std::vector<Ref<View>> pool;
    int turnsGiven = 0;
    int turnsEnded = 0;
};

}  // namespace Rubbleyard
