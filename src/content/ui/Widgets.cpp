/*
 * Builds the basic widgets out of scene objects and components. The `Add…` functions make a child
 * with `AddGroup`, directly or through one another, and then put components on it, while the
 * `Make…` functions work on an object that exists already. Each returns the part a caller goes on
 * to change, which is not always the outermost object.
 */
#include "content/ui/Widgets.h"

#include "engine/ui/ScrollView.h"

namespace Rubbleyard::Ui {

SceneObject& MakeCanvas(SceneObject& object, int sortOrder) {
    object.SetLayer(Layers::UI);
    object.Add<Canvas>().sortOrder = sortOrder;
    return object;
}

SceneObject& CreateCanvas(std::string name, int sortOrder) {
    return MakeCanvas(SceneObject::Create(std::move(name)), sortOrder);
}

SceneObject& AddGroup(SceneObject& parent, std::string name, const UiBox& box) {
    return SetBox(parent.AddChild(std::move(name)), box);
}

SceneObject& AddGrid(SceneObject& parent, std::string name, const UiBox& box, const GridDesc& desc) {
    GridLayout& grid = AddGroup(parent, std::move(name), box).Add<GridLayout>();
    grid.cellSize = desc.cellSize;
    grid.columns = desc.columns;
    grid.alignment = desc.alignment;
    grid.spacing = desc.spacing;
    return grid.Object();
}

// Nests two objects: the outer view has the box, the mask and the scrolling, and the "Cells" grid
// inside it is what moves. To move or hide the whole thing, take the parent of the returned
// object.
SceneObject& AddScrollGrid(SceneObject& parent, std::string name, const UiBox& box, const GridDesc& desc) {
    SceneObject& view = AddGroup(parent, std::move(name), box);
    view.Add<UiImage>();
    view.Add<UiMask>();
    SceneObject& cells = AddGrid(view, "Cells", UiBox::Fill(), desc);
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.content = cells.Get<GridLayout>();
    scroll.sideways = desc.columns == GridLayout::OneRow;
    return cells;
}

SceneObject& MakePanel(SceneObject& object, const Color& color) {
    constexpr float EdgeWidth = 1.5f;
    object.SetLayer(Layers::UI);
    // The colour goes into the sprite, so the image's own `color` is left as it was.
    object.Add<UiImage>().sprite = Sprite::Box(Theme::PanelRadius).Tinted(color);
    AddImage(object, "Edge", UiBox::Fill(), Sprite::Outline(Theme::PanelRadius, EdgeWidth), Theme::Edge);
    return object;
}

SceneObject& AddPanel(SceneObject& parent, std::string name, const UiBox& box, const Color& color) {
    return MakePanel(AddGroup(parent, std::move(name), box), color);
}

UiImage& AddImage(SceneObject& parent, std::string name, const UiBox& box, Sprite sprite, const Color& color) {
    UiImage& image = AddGroup(parent, std::move(name), box).Add<UiImage>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Without this a picture laid over a button or a panel would take the touches meant for it. A
    // caller who wants them must turn it back on.
    image.takesPointers = false;
    return image;
}

UiText& MakeLabel(SceneObject& object, const LabelDesc& desc) {
    object.SetLayer(Layers::UI);
    UiText& label = object.Add<UiText>();
    label.text = desc.text;
    label.fontSize = desc.size;
    label.fontStyle = desc.style;
    label.alignment = desc.alignment;
    label.color = desc.color;
    label.wrap = desc.wrap;
    label.shadow = desc.shadow;
    return label;
}

UiText& AddLabel(SceneObject& parent, std::string name, const UiBox& box, const LabelDesc& desc) {
    return MakeLabel(AddGroup(parent, std::move(name), box), desc);
}

UiImage& AddProgressBar(SceneObject& parent, std::string name, const UiBox& box) {
    constexpr float Rim = 3;
    SceneObject& track = AddImage(parent, std::move(name), box, Sprite::Circle(), Theme::Sunken).Object();
    // Made after the track and as its child, so it moves and hides with it. Recolouring the
    // returned image leaves the track as it is.
    return AddImage(track, "Fill", UiBox::Fill(Rim), Sprite::Circle(), Theme::Accent);
}

}  // namespace Rubbleyard::Ui
