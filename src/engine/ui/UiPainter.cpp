/*
 * Walks each canvas's tree, painting a parent before its children so that children lie on top.
 * What an object inherits is handed down by value, so a fade, a pressed look or a mask reaches its
 * own subtree and leaves its siblings alone. Frames are worked out on the way down from the
 * parent's frame.
 */
#include "engine/ui/UiPainter.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/paint/GraphicPainter.h"

namespace Rubbleyard {
namespace {

constexpr float PressedScale = 0.94f;
constexpr float PressedShade = 0.8f;

/// What an object passes on to those below it.
struct Inherited {
    UiFrame frame;
    Color tint = Color::White;
    int maskDepth = 0;
};

void PaintTree(GraphicPainter& painter, const SceneObject& object, Inherited state);

void PaintChildren(GraphicPainter& painter, const SceneObject& object, const Inherited& state) {
    for (const SceneObject* child : object.Children()) {
        // A nested canvas is left out because the system lists it separately, to be drawn in its
        // own sort order.
        if (child->IsActive() && !child->Get<Canvas>()) {
            PaintTree(painter, *child, {FrameIn(state.frame, *child), state.tint, state.maskDepth});
        }
    }
}

// The children are painted between marking and unmarking, one level deeper than the mask: an
// outermost mask marks at 0, and its children and the unmarking use 1. Without the last step the
// shape would go on affecting later siblings.
void PaintMasked(GraphicPainter& painter, const UiGraphic& shape, const Inherited& state) {
    painter.Paint(shape, state.frame, Color::White, {StencilUse::Mark, state.maskDepth});
    PaintChildren(painter, shape.Object(), {state.frame, state.tint, state.maskDepth + 1});
    painter.Paint(shape, state.frame, Color::White, {StencilUse::Unmark, state.maskDepth + 1});
}

void PaintTree(GraphicPainter& painter, const SceneObject& object, Inherited state) {
    if (const CanvasGroup* group = object.Get<CanvasGroup>()) state.tint.a *= group->alpha;
    if (state.tint.a <= 0) return;
    if (const UiButton* button = object.Get<UiButton>(); button && button->showsPress && button->IsPressed()) {
        state.tint = state.tint.Shaded(PressedShade);
        // Shortening the axes instead of the size shrinks the whole subtree about the button's
        // centre, as child frames are built on these axes. Hit testing computes its own frames, so
        // the touch area stays the same.
        state.frame.right *= PressedScale;
        state.frame.up *= PressedScale;
    }

    const UiGraphic* graphic = object.Get<UiGraphic>();
    // Without a running graphic there is no shape to mask with, so the children are painted
    // unmasked.
    if (!graphic || !graphic->IsRunning()) return PaintChildren(painter, object, state);

    const UiMask* mask = object.Get<UiMask>();
    if (!mask || mask->showsImage) {
        const StencilUse use =
            graphic->GetStencilTest() == StencilTest::InsideMask ? StencilUse::Inside : StencilUse::Outside;
        painter.Paint(*graphic, state.frame, state.tint * graphic->color, {use, state.maskDepth});
    }
    mask ? PaintMasked(painter, *graphic, state) : PaintChildren(painter, object, state);
}

}  // namespace

UiPainter::UiPainter() : graphics(std::make_unique<GraphicPainter>()) {}

// Defined here because the unique pointer needs the complete painter type to delete it.
UiPainter::~UiPainter() = default;

void UiPainter::Draw() {
    const UiSystem* ui = TryUse<UiSystem>();
    if (!ui) return;
    graphics->Begin();
    for (const Canvas* canvas : ui->Canvases()) PaintTree(*graphics, canvas->Object(), {Canvas::ScreenFrame()});
    graphics->End();
}

}  // namespace Rubbleyard
