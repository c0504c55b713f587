/*
 * Makes the game's buttons: round ones with an icon, square tiles and wide ones with text. The
 * `Add` functions create the object, put the icon and caption on it, and end in `MakeFacedButton`,
 * which adds the face, click sound, key binding and `UiButton` through `MakeButton`. The look in
 * the `ButtonDesc` decides both the face and the colour of the ink, so the two stay legible
 * together.
 */
#include "content/ui/ClickSound.h"
#include "content/ui/Widgets.h"
#include "engine/ui/KeyBinding.h"

namespace Rubbleyard::Ui {
namespace {

constexpr float EdgeWidth = 2;
constexpr float RoundCaptionSize = 12;

Color InkOn(ButtonLook look) {
    return look == ButtonLook::Accent ? Theme::TextOnAccent : Theme::Text;
}

UiBox Span(const Vec2& min, const Vec2& max) {
    return {min, max};
}

// Callers add the icon and caption first, so the edge of a glass button would come last and lie
// over them. Index 0 puts it behind.
UiButton& MakeFacedButton(SceneObject& object, const Sprite& face, const ButtonDesc& desc) {
    UiButton& button = MakeButton(object, face, desc);
    if (desc.look == ButtonLook::Glass) {
        AddImage(object, "Edge", UiBox::Fill(), Sprite::Outline(face.cornerRadius, EdgeWidth), Theme::Edge)
            .Object()
            .SetSiblingIndex(0);
    }
    return button;
}

void AddCaption(SceneObject& button, const UiBox& box, const ButtonDesc& desc, float size) {
    AddLabel(button, "Label", box,
             {.text = desc.text, .size = size, .style = FontStyle::Bold, .color = InkOn(desc.look)});
}

// A hint for one letter is a square of 20, and each further letter adds 7: a name of six letters
// gets 20 + 7 * 5 = 55. It starts hidden and is handed to the `KeyBinding`.
SceneObject& AddKeyHint(SceneObject& control, Key key) {
    constexpr float Height = 20;
    constexpr float WidthOfLetter = 7;
    const std::string name = KeyName(key);
    const Vec2 size(Height + WidthOfLetter * static_cast<float>(name.size() - 1), Height);
    const UiBox box = UiBox::At(Anchor::TopRight, {-Height / 2, -Height / 3}, size);
    SceneObject& hint = AddImage(control, "KeyHint", box, Sprite::Box(5), Color::White.WithAlpha(0.88f)).Object();
    AddLabel(hint, "Key", UiBox::Fill(), {.text = name, .size = 12, .style = FontStyle::Bold, .color = Theme::Window});
    hint.Hide();
    return hint;
}

}  // namespace

Sprite Colored(const Sprite& shape, ButtonLook look) {
    switch (look) {
        // The glass face lets the scene show through at 62% opacity; the other looks are graded
        // from top to bottom.
        case ButtonLook::Glass: return shape.Tinted(Theme::Panel.WithAlpha(0.62f));
        case ButtonLook::Raised: return shape.Graded(Theme::Raised.Shaded(1.1f), Theme::Raised.Shaded(0.92f));
        case ButtonLook::Accent: return shape.Graded(Theme::Accent, Theme::AccentDeep);
        case ButtonLook::Chosen: return shape.Graded(Theme::AccentDeep, Theme::AccentDeep.Shaded(0.82f));
        case ButtonLook::Danger: return shape.Graded(Theme::Danger, Theme::Danger.Shaded(0.82f));
    }
    return shape;
}

Sprite RoundFace(ButtonLook look) {
    return Colored(Sprite::Circle(), look);
}

Sprite BoxFace(ButtonLook look) {
    return Colored(Sprite::Box(Theme::ControlRadius), look);
}

// Without keys the control gets neither a binding nor a hint. With several, all of them are bound,
// but the hint names just the first.
void BindKeys(SceneObject& control, std::vector<Key> keys) {
    if (keys.empty()) return;
    KeyBinding& binding = control.Add<KeyBinding>();
    // Has to come before the move below, which leaves `keys` without its contents.
    binding.hint = AddKeyHint(control, keys.front());
    binding.keys = std::move(keys);
}

// Usable on an object that already exists, such as a row of the settings. The face becomes an
// image on the object itself, not on a child.
UiButton& MakeButton(SceneObject& object, Sprite face, const ButtonDesc& desc) {
    object.SetLayer(Layers::UI);
    object.Add<UiImage>().sprite = std::move(face);
    if (!desc.silent) object.Add<ClickSound>();
    BindKeys(object, desc.keys);
    return object.Add<UiButton>();
}

UiButton& AddIconButton(SceneObject& parent, std::string name, const UiBox& box, const ButtonDesc& desc) {
    SceneObject& object = AddGroup(parent, std::move(name), box);
    const bool captioned = !desc.text.empty();
    // The boxes are shares of the button, so they grow with it. Alone, the icon is centred at 58%
    // of the size; with a caption it shrinks to 48% and moves up to make room below.
    const UiBox iconBox = captioned ? Span({0.26f, 0.38f}, {0.74f, 0.86f}) : Span(Vec2(0.21f), Vec2(0.79f));
    AddImage(object, "Icon", iconBox, desc.icon, InkOn(desc.look));
    if (captioned) AddCaption(object, Span({0.1f, 0.19f}, {0.9f, 0.41f}), desc, RoundCaptionSize);
    return MakeFacedButton(object, RoundFace(desc.look), desc);
}

UiButton& MakeTileButton(SceneObject& object, const ButtonDesc& desc) {
    const bool captioned = !desc.text.empty();
    const UiBox iconBox = captioned ? Span({0.08f, 0.34f}, {0.92f, 0.9f}) : Span(Vec2(0.08f), Vec2(0.92f));
    // A glyph is one shape and takes the colour of the ink. Another picture has its own colours,
    // which white leaves as they are.
    AddImage(object, "Icon", iconBox, desc.icon, desc.icon.glyph ? InkOn(desc.look) : Color::White);
    if (captioned) AddCaption(object, Span({0.05f, 0.06f}, {0.95f, 0.34f}), desc, Theme::CaptionSize);
    return MakeFacedButton(object, BoxFace(desc.look), desc);
}

UiButton& AddTileButton(SceneObject& parent, std::string name, const UiBox& box, const ButtonDesc& desc) {
    return MakeTileButton(AddGroup(parent, std::move(name), box), desc);
}

UiButton& AddTextButton(SceneObject& parent, std::string name, const UiBox& box, const ButtonDesc& desc) {
    constexpr float IconSize = 32;
    constexpr float Padding = 16;
    SceneObject& object = AddGroup(parent, std::move(name), box);
    if (desc.icon) {
        AddImage(object, "Icon", UiBox::Inside(Anchor::Left, {Padding, 0}, Vec2(IconSize)), desc.icon,
                 InkOn(desc.look));
    }
    // With an icon the label starts at 16 + 32 = 48, right where the icon ends, and otherwise at
    // 16.
    AddCaption(object, UiBox::Fill(desc.icon ? Padding + IconSize : Padding, 0, Padding, 0), desc, Theme::BodySize);
    return MakeFacedButton(object, BoxFace(desc.look), desc);
}

// Finds the icon by its child's name, so the `Add` functions have to keep calling it "Icon". A
// text button has one only if its description gave an icon.
UiImage& IconOf(const UiButton& button) {
    return Ref(button.Object().FindChild("Icon"))->Require<UiImage>();
}

}  // namespace Rubbleyard::Ui
