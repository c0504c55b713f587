/*
 * Finds interface controls by name or path and tells whether a touch would reach them. Searches
 * for shown controls start at the canvases of the UiSystem and skip inactive children, while
 * ControlsNamed walks the whole scene, hidden objects included. Comparing the two lets Control say
 * whether a control is missing or merely hidden.
 */
#include "support/play/Controls.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace Rubbleyard {
namespace {

// The last part must be the object's own name, and the rest may fit any ancestor, so levels can be
// left out: "Menu/Play" also finds Play inside Menu/Panel. Each call drops one part of the path,
// which ends the recursion.
bool HasName(const SceneObject& object, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return object.Name() == name;
    if (object.Name() != name.substr(slash + 1)) return false;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (HasName(*above, name.substr(0, slash))) return true;
    }
    return false;
}

void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    if (HasName(object, name) && object.GetInParents<Canvas>()) found.push_back(&object);
    for (SceneObject* child : object.Children()) CollectNamed(*child, name, found);
}

template <class Predicate>
void CollectShown(SceneObject& object, Predicate matches, std::vector<SceneObject*>& found) {
    if (matches(object)) found.push_back(&object);
    for (SceneObject* child : object.Children()) {
        // A nested canvas is left out here because the search starts from each canvas in the list,
        // and its controls would be found twice.
        if (child->IsActive() && !child->Get<Canvas>()) CollectShown(*child, matches, found);
    }
}

/// Searches the shown canvases only, which is far less than the scene.
template <class Predicate>
std::vector<SceneObject*> ShownWhere(Predicate matches) {
    std::vector<SceneObject*> found;
    for (const Canvas* canvas : Use<UiSystem>().Canvases()) CollectShown(canvas->Object(), matches, found);
    return found;
}

std::vector<SceneObject*> ShownNamed(std::string_view name) {
    return ShownWhere([name](const SceneObject& object) { return HasName(object, name); });
}

bool IsReachable(const SceneObject* control) {
    return TouchPointOf(*control).has_value();
}

std::string NamesOf(const std::vector<SceneObject*>& controls) {
    std::string names;
    for (const SceneObject* control : controls) names += (names.empty() ? "" : ", ") + control->Name();
    return names;
}

}  // namespace

std::vector<SceneObject*> ControlsNamed(std::string_view name) {
    std::vector<SceneObject*> found;
    for (SceneObject* root : RootObjects()) CollectNamed(*root, name, found);
    return found;
}

SceneObject& Control(std::string_view name) {
    const std::vector<SceneObject*> shown = ShownNamed(name);
    if (shown.empty()) {
        const std::string_view problem = ControlsNamed(name).empty() ? "missing" : "hidden";
        throw std::runtime_error(
            fmt::format("the control \"{}\" is {}; within reach are: {}", name, problem, NamesOf(ReachableControls())));
    }
    const auto reachable = std::ranges::find_if(shown, IsReachable);
    // Prefers a control that can be touched. If none can, the first shown one is returned, so a
    // caller must not take the result as reachable.
    return reachable == shown.end() ? *shown.front() : **reachable;
}

bool IsVisible(std::string_view name) {
    return !ShownNamed(name).empty();
}

bool CanTap(std::string_view name) {
    return std::ranges::any_of(ShownNamed(name), IsReachable);
}

bool ShowsText(std::string_view text) {
    const auto saysIt = [text](const SceneObject& object) {
        const auto* label = object.Get<UiText>();
        return label && label->IsRunning() && label->text.find(text) != std::string::npos;
    };
    return !ShownWhere(saysIt).empty();
}

std::string TextOf(std::string_view name) {
    const auto* label = Control(name).GetInTree<UiText>();
    if (!label) throw std::runtime_error(fmt::format("the control \"{}\" shows no text", name));
    return label->text;
}

std::optional<Vec2> TouchPointOf(const SceneObject& control) {
    constexpr std::array SharesOfSize{0.0f, -0.3f, 0.3f};
    const UiFrame frame = FrameOf(control);
    // Tries up to nine points and returns the first that lies on the screen and reaches the
    // control, so one partly covered can still be touched. A control of 100 by 50 is tried at (0,
    // 0), (0, -15), (0, 15), then (-30, 0) and so on.
    for (const float x : SharesOfSize) {
        for (const float y : SharesOfSize) {
            Vec2 point = frame.ToScreen(frame.size * Vec2(x, y));
            if (Canvas::ScreenFrame().Contains(point) && Use<UiSystem>().Reaches(control, point)) return point;
        }
    }
    return std::nullopt;
}

std::vector<SceneObject*> ReachableControls() {
    return ShownWhere([](const SceneObject& object) { return object.Get<PressHandler>() && IsReachable(&object); });
}

std::vector<SceneObject*> ShownLabels() {
    return ShownWhere([](const SceneObject& object) {
        const auto* label = object.Get<UiText>();
        return label && label->IsRunning() && !label->text.empty();
    });
}

std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

}  // namespace Rubbleyard
