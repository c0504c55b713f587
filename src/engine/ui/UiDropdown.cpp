#include "engine/ui/UiDropdown.h"

#include <limits>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"

namespace Rubbleyard {

void UiDropdown::SetValue(int index) {
    if (options.empty()) return;
    value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (caption) caption->text = options[value];
}

void UiDropdown::OnPointerClick(const PointerEvent&) {
    Close();
    popup = Object().AddChild("Popup");
    popup->Add<Canvas>().sortOrder = std::numeric_limits<int>::max();
    popup->Add<UiImage>().sprite = {};
    popup->Add<UiButton>().onClick.Add(*this, &UiDropdown::Close);
    popup->Require<UiButton>().showsPress = false;

    // The list hangs from the dropdown's top edge, as far as the screen allows.
    const UiFrame screen = Canvas::ScreenFrame();
    const UiFrame own = FrameOf(Object());
    const Vec2 size(own.size.x, own.size.y * static_cast<float>(options.size()));
    Vec2 center = screen.ToLocal(own.center);
    center.y = std::max(center.y + (own.size.y - size.y) / 2, (size.y - screen.size.y) / 2);

    SceneObject& list = listTemplate.Instantiate(Placement::Under(*popup));
    SetBox(list, UiBox::At(Anchor::Center, center, size));
    for (int index = 0; index < std::ssize(options); ++index) AddEntry(list, index, own.size.y);
}

void UiDropdown::AddEntry(SceneObject& list, int index, float height) {
    UiButton& entry = entryTemplate.Instantiate(Placement::Under(list));
    SetBox(entry.Object(), UiBox::Row(static_cast<float>(index) * height, height)).SetName(options[index]);
    entry.onClick.Add(*this, [this, index] { Choose(index); });
    if (UiText* label = entry.Object().GetInTree<UiText>()) {
        label->text = options[index];
        if (index == value) label->color = chosenColor;
    }
}

void UiDropdown::Choose(int index) {
    Close();
    if (index == value) return;
    SetValue(index);
    onChanged.Raise(value);
}

void UiDropdown::Close() {
    if (popup) popup->Destroy();
}

}  // namespace Rubbleyard
