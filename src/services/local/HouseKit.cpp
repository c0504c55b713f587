/*
 * Builds scene objects with images, text and buttons for flat views drawn as ink on paper. One
 * plain text builder sets content, size and colour; headings make its result bold and paragraphs
 * make it wrap. Plates and texts are returned by reference, so calls can nest, as the mark does by
 * putting a heading inside a plate.
 */
#include "services/local/HouseKit.h"

#include "engine/ui/UiButton.h"

namespace Rubbleyard::House {
namespace {

UiText& AddText(SceneObject& parent, const UiBox& box, std::string text, float size, const Color& color) {
    auto& label = SetBox(parent.AddChild("Text"), box).Add<UiText>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    return label;
}

}  // namespace

SceneObject& AddPlate(SceneObject& parent, std::string name, const UiBox& box, const Sprite& sprite) {
    SceneObject& plate = SetBox(parent.AddChild(std::move(name)), box);
    plate.Add<UiImage>().sprite = sprite;
    return plate;
}

UiText& AddHeading(SceneObject& parent, const UiBox& box, std::string text, float size, const Color& color) {
    UiText& heading = AddText(parent, box, std::move(text), size, color);
    heading.fontStyle = FontStyle::Bold;
    return heading;
}

UiText& AddParagraph(SceneObject& parent, const UiBox& box, std::string text, float size) {
    UiText& paragraph = AddText(parent, box, std::move(text), size, FaintInk);
    paragraph.wrap = true;
    return paragraph;
}

// The action moves into the click listener, and the same plate comes back so that the call can be
// chained.
SceneObject& OnTap(SceneObject& plate, std::function<void()> action) {
    // Of two fingers lifted together, the second finds the view closed.
    plate.Add<UiButton>().onClick.Add(plate, [&plate, action = std::move(action)] {
        if (plate.IsActive()) action();
    });
    return plate;
}

void AddMark(SceneObject& parent, const UiBox& box) {
    constexpr Color Yellow = Color::Hex(0xffd23e);
    // The letters scale with the height of the box: a mark 40 high gets a font size of 24.8.
    AddHeading(AddPlate(parent, "Mark", box, Sprite::Box(6).Tinted(Yellow)), UiBox::Fill(), "Ad", box.size.y * 0.62f);
}

}  // namespace Rubbleyard::House
