/*
 * Makes the controls that hold a value: switches, sliders, dropdowns and the joystick. Each of
 * them stands on a surface that takes pointers over its whole box, with the pictures and labels as
 * its children. The functions create these parts first, hand them to the control, and set a
 * starting value last where there is one. Callers add their listeners to the returned control,
 * after that value is in place.
 */
#include "content/ui/ClickSound.h"
#include "content/ui/Widgets.h"

namespace Rubbleyard::Ui {
namespace {

constexpr float Padding = 18;

/// A rectangle that takes pointers.
SceneObject& AddSurface(SceneObject& parent, std::string name, const UiBox& box, Sprite face) {
    UiImage& surface = AddImage(parent, std::move(name), box, std::move(face));
    surface.takesPointers = true;
    return surface.Object();
}

// `roomOnRight` is kept free for whatever stands at the end of the row, such as a switch or an
// arrow, so that a long text does not run under it.
UiText& AddRowLabel(SceneObject& row, std::string text, float roomOnRight) {
    return AddLabel(row, "Label", UiBox::Fill(Padding, 0, roomOnRight, 0),
                    {.text = std::move(text), .size = 22, .alignment = Anchor::Left});
}

// The label is empty here, as the template serves every option; the entry's button has no face of
// its own, so the list's panel shows behind it.
UiButton& BuildDropdownEntry(SceneObject& root) {
    AddRowLabel(root, "", Padding);
    return MakeButton(root, {});
}

}  // namespace

Sprite SwitchPicture(bool on) {
    return on ? Icons::SwitchOn.Tinted(Theme::Accent) : Icons::SwitchOff.Tinted(Theme::TextMuted.Shaded(0.72f));
}

UiImage& MakeSwitchRow(SceneObject& row, std::string text) {
    constexpr float SwitchSize = 72;
    AddRowLabel(row, std::move(text), SwitchSize + Padding);
    // Starts with the off picture. The owner of the row changes it through the returned image once
    // the value is known.
    return AddImage(row, "Switch", UiBox::Inside(Anchor::Right, {Theme::Gap, 0}, Vec2(SwitchSize)),
                    SwitchPicture(false));
}

// Unlike the switches of the settings window, this row is a `UiToggle`, which gets both pictures
// and the image to show them in.
UiToggle& AddToggle(SceneObject& parent, std::string name, const UiBox& box, std::string text) {
    SceneObject& row = AddSurface(parent, std::move(name), box, BoxFace(ButtonLook::Raised));
    row.Add<ClickSound>();
    UiToggle& toggle = row.Add<UiToggle>();
    toggle.image = MakeSwitchRow(row, std::move(text));
    toggle.onPicture = SwitchPicture(true);
    toggle.offPicture = SwitchPicture(false);
    return toggle;
}

UiSlider& AddSlider(SceneObject& parent, std::string name, const UiBox& box, float minValue, float maxValue) {
    constexpr float KnobSize = 36;
    constexpr float TrackHeight = 12;
    // The track is one knob narrower than the row, 18 at either end. At its lowest and highest
    // value the knob's centre lies on the end of the track, so its outer half still fits into the
    // row.
    constexpr UiBox TrackBox{{0, 0.5f}, {1, 0.5f}, {}, {-KnobSize, TrackHeight}};
    // The surface has no face, yet it takes pointers, so the slider can be grabbed beside its thin
    // track too.
    UiSlider& slider = AddSurface(parent, std::move(name), box, {}).Add<UiSlider>();
    slider.minValue = minValue;
    slider.maxValue = maxValue;
    slider.track = AddImage(slider.Object(), "Track", TrackBox, Sprite::Circle(), Theme::Sunken).Object();
    slider.fill = AddImage(*slider.track, "Fill", UiBox::Fill(), Sprite::Circle(), Theme::Accent);
    // Both the fill and the knob are children of the track, so their positions are shares of its
    // length and need no allowance for the margins.
    slider.handle = AddImage(*slider.track, "Knob", UiBox::Centered(Vec2(KnobSize)), Sprite::Circle()).Get<UiRect>();
    // Set last, when the range, the fill and the knob that depend on the value are in place.
    slider.SetValue(minValue);
    return slider;
}

UiDropdown& AddDropdown(SceneObject& parent, std::string name, const UiBox& box, std::vector<std::string> options) {
    constexpr float ArrowSize = 32;
    SceneObject& row = AddSurface(parent, std::move(name), box, BoxFace(ButtonLook::Raised));
    AddImage(row, "Arrow", UiBox::Inside(Anchor::Right, {Theme::Gap, 0}, Vec2(ArrowSize)), Icons::Expand);
    row.Add<ClickSound>();
    UiDropdown& dropdown = row.Add<UiDropdown>();
    dropdown.options = std::move(options);
    // The arrow is 32 wide and stands one gap from the right edge, so the caption ends exactly
    // where the arrow begins.
    dropdown.caption = AddRowLabel(row, "", ArrowSize + Theme::Gap);
    dropdown.listTemplate = {"List", [](SceneObject& list) { MakePanel(list, Theme::Raised.Shaded(1.25f)); }};
    dropdown.entryTemplate = {"Entry", BuildDropdownEntry};
    dropdown.chosenColor = Theme::Accent;
    // Selects the first option, which needs `options` and `caption` to be set already.
    dropdown.SetValue(0);
    return dropdown;
}

Joystick& AddJoystick(SceneObject& parent, std::string name, const UiBox& box) {
    // The knob rests in the middle and covers 0.71 - 0.29 = 42% of the base, whatever the size of
    // the box.
    constexpr UiBox KnobBox{Vec2(0.29f), Vec2(0.71f)};
    SceneObject& base = AddSurface(parent, std::move(name), box, Sprite::Circle().Tinted(Theme::Panel.WithAlpha(0.4f)));
    AddImage(base, "Edge", UiBox::Fill(), Sprite::Ring(2.5f), Theme::Edge.WithAlpha(0.35f));
    const Sprite knob = Sprite::Circle().Graded(Color::White, Theme::TextMuted);
    Joystick& joystick = base.Add<Joystick>();
    joystick.handle = AddImage(base, "Knob", KnobBox, knob, Color::White.WithAlpha(0.85f)).Get<UiRect>();
    // Two sets of keys steer alike. Both list their keys in the same order, up, left, down and
    // right, and a further set has to follow it.
    joystick.keys = {{Key::W, Key::A, Key::S, Key::D}, {Key::Up, Key::Left, Key::Down, Key::Right}};
    return joystick;
}

}  // namespace Rubbleyard::Ui
