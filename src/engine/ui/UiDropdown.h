#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Template.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace Rubbleyard {

/// Chooses one of several texts from a list that a click opens over everything else.
class UiDropdown final : public Component, public PressHandler {
public:
    /// The player chose another entry.
    Event<int> onChanged;
    std::vector<std::string> options;
    Ref<UiText> caption;
    /// What lies behind the entries.
    Template<> listTemplate;
    /// One entry, with a `UiText` in its tree. Each copy is named after its option and is as large as the dropdown.
    Template<UiButton> entryTemplate;
    Color chosenColor = Color::White;

    int Value() const { return value; }
    /// Keeps the index within the options, and raises no event.
    void SetValue(int index);

    void OnPointerClick(const PointerEvent& event) override;
    void OnDisable() override { Close(); }

private:
    void AddEntry(SceneObject& list, int index, float height);
    void Choose(int index);
    void Close();

    int value = 0;
    Ref<SceneObject> popup;
};

}  // namespace Rubbleyard
