#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

// What a player sees of the interface. A control is named by its object: "Close", or "Settings/Close" for a "Close"
// anywhere below a "Settings".

namespace Rubbleyard {

/// Every object of that name on a canvas, shown or not.
std::vector<SceneObject*> ControlsNamed(std::string_view name);
/// The shown control of that name; of several, one that a finger can reach. Throws when there is none.
SceneObject& Control(std::string_view name);

/// A control of that name is shown, though something may cover it.
bool IsVisible(std::string_view name);
/// A finger can land on a control of that name.
bool CanTap(std::string_view name);
/// A shown label contains `text`.
bool ShowsText(std::string_view text);
/// What the first label at or below the control says.
std::string TextOf(std::string_view name);

/// Where a finger lands on the control: its centre, or a part that is not covered. Nothing when there is no such part.
std::optional<Vec2> TouchPointOf(const SceneObject& control);
/// Every button, slider, stick and so on that a finger can land on.
std::vector<SceneObject*> ReachableControls();
/// Every label on a shown canvas that says something.
std::vector<SceneObject*> ShownLabels();

/// The names from the root down, with "/" between them.
std::string PathOf(const SceneObject& object);

}  // namespace Rubbleyard
