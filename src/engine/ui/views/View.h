#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// How a view comes and goes. Each of them also fades.
enum class ViewTransition { Fade, Grow, Rise };

/// The root of a window that a container shows. It is registered with `Resources` as a `Template<View>`.
class View : public Component {
public:
    ViewTransition transition = ViewTransition::Fade;

    /// Once, after it has been loaded and before it is first shown.
    virtual void Initialize() {}
    /// Each time that its transition in has ended.
    virtual void OnEntered() {}

private:
    friend class ViewContainer;

    std::string resource;
    bool pooled = false;
};

/// Fills the screen, and hides the screen below it in the stack.
class ScreenView : public View {};
/// Lies over a backdrop that shuts out everything behind it.
class ModalView : public View {};
/// Stands by itself, beside any others.
class ActivityView : public View {};

/// Whether a view that has left is kept, hidden, for the next request of its resource.
enum class Pooling { AsContainerSays, Keep, Discard };

struct ViewOptions {
    std::string resource;
    bool playAnimation = true;
    /// Called before the view is shown, also for one from the pool.
    std::function<void(View&)> onLoaded;
    /// Leaves the loading to the next frame.
    bool loadAsync = true;
    Pooling pooling = Pooling::AsContainerSays;
};

struct ScreenOptions {
    ViewOptions view;
    /// False lets the next push replace the screen.
    bool stack = true;
};

/// What is left unset is as the container says.
struct ModalOptions {
    ViewOptions view;
    std::optional<float> backdropAlpha;
    std::optional<bool> closeOnBackdropTap;
    /// A `Template<>` with an image on its root.
    std::string backdropResource;
};

struct ActivityOptions {
    ViewOptions view;
    /// Activities are drawn by layer, then by order, then by age. Unset counts as 0.
    std::optional<int> sortingLayer;
    std::optional<int> orderInLayer;
};

}  // namespace Rubbleyard
