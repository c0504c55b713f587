#include "engine/ui/UiDropdown.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace Rubbleyard {
namespace {

/// The corner of the screen where the dismissing control sits, out of the list's way when it can be.
constexpr float DismissSize = 8;

/// Closes the open list when a finger comes down anywhere but on it, and lets that finger go on to whatever it
/// landed on, so that one tap both closes the list and presses the control beside it.
class ListDismisser final : public Component {
public:
    Ref<SceneObject> list;
    Ref<SceneObject> keyTarget;
    std::function<void()> close;

    void OnUpdate() override {
        const UiSystem& ui = Use<UiSystem>();
        for (const Touch& touch : Use<Input>().Touches()) {
            if (touch.phase != TouchPhase::Began) continue;
            if (ui.Reaches(*list, touch.position) || ui.Reaches(*keyTarget, touch.position)) continue;
            close();
            return;
        }
    }
};

}  // namespace

void UiDropdown::SetValue(int index) {
    if (options.empty()) return;
    value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    if (caption) caption->text = options[value];
}

void UiDropdown::OnPointerClick(const PointerEvent&) {
    Close();
    popup = Object().AddChild("Popup");
    popup->Add<Canvas>().sortOrder = std::numeric_limits<int>::max();

    // The list hangs from the dropdown's top edge, as far as the screen allows.
    const UiFrame screen = Canvas::ScreenFrame();
    const UiFrame own = FrameOf(Object());
    const Vec2 size(own.size.x, own.size.y * static_cast<float>(options.size()));
    Vec2 center = screen.ToLocal(own.center);
    center.y = std::max(center.y + (own.size.y - size.y) / 2, (size.y - screen.size.y) / 2);

    SceneObject& list = listTemplate.Instantiate(Placement::Under(*popup));
    SetBox(list, UiBox::At(Anchor::Center, center, size));
    for (int index = 0; index < std::ssize(options); ++index) AddEntry(list, index, own.size.y);

    // Escape closes the list, on its release, so that the window's own Escape control is not pressed as well.
    SceneObject& dismiss = popup->AddChild("Dismiss");
    SetBox(dismiss, UiBox::Inside(Anchor::BottomLeft, Vec2(0), Vec2(DismissSize)));
    dismiss.Add<UiImage>().sprite = {};
    UiButton& button = dismiss.Add<UiButton>();
    button.showsPress = false;
    button.onClick.Add(*this, &UiDropdown::Close);
    dismiss.Add<KeyBinding>().keys = {Key::Escape};

    Use<UiSystem>().keyFocus = popup;
    ListDismisser& dismisser = popup->Add<ListDismisser>();
    dismisser.list = list;
    dismisser.keyTarget = dismiss;
    dismisser.close = [this] { Close(); };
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
