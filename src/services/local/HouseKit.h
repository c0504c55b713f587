#pragma once

#include <functional>
#include <string>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

/// The pieces of the local services' views. They are ink on paper, so that nobody takes them for part of the game.
namespace Rubbleyard::House {

inline constexpr Color Paper = Color::Hex(0xfbf7ef);
inline constexpr Color Ink = Color::Hex(0x222b3a);
inline constexpr Color FaintInk = Color::Hex(0x647087);
inline constexpr Color Shade = Color::Hex(0xe6e0d3);
inline constexpr Color Blue = Color::Hex(0x2f74e0);

/// It stops pointers.
SceneObject& AddPlate(SceneObject& parent, std::string name, const UiBox& box, const Sprite& sprite);
UiText& AddHeading(SceneObject& parent, const UiBox& box, std::string text, float size, const Color& color = Ink);
UiText& AddParagraph(SceneObject& parent, const UiBox& box, std::string text, float size);
/// Lets a plate be tapped.
SceneObject& OnTap(SceneObject& plate, std::function<void()> action);
/// The mark "Ad".
void AddMark(SceneObject& parent, const UiBox& box);

}  // namespace Rubbleyard::House
