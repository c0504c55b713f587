/*
 * Shows modals one over another, each with a backdrop that is made for it and destroyed with it. A
 * push adds to the stack after the transition in, and a pop removes from it before the transition
 * out. A tap on a backdrop therefore counts only while its modal is settled and on top.
 */
#include "engine/ui/views/ModalContainer.h"

#include <stdexcept>

#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"

namespace Rubbleyard {

Routine ModalContainer::RunPush(ModalOptions options) {
    if (options.view.loadAsync) co_await NextFrame();
    const Ref<View> view = Take(options.view);
    const Ref<SceneObject> backdrop = AddBackdrop(options);
    // Taking over the view's index puts the backdrop directly behind it and above the older
    // modals.
    backdrop->SetSiblingIndex(view->Object().SiblingIndex());
    co_await Play(view, Direction::In, options.view.playAnimation, backdrop);
    stack.push_back({view, backdrop});
}

Routine ModalContainer::RunPop(bool animated) {
    if (stack.empty()) throw std::runtime_error("there is no modal to close");
    const Entry top = stack.back();
    stack.pop_back();
    co_await Play(top.view, Direction::Out, animated, top.backdrop);
    top.backdrop->Destroy();
    Release(*top.view);
}

SceneObject& ModalContainer::AddBackdrop(const ModalOptions& options) {
    const Template<> plain("Backdrop", [this](SceneObject& root) { root.Add<UiImage>().color = backdropColor; });
    // `plain` lives only in this method, which is enough, since the copy is made before it
    // returns.
    const Template<>* source =
        options.backdropResource.empty() ? &plain : Use<Resources>().Find<Template<>>(options.backdropResource);
    if (!source) throw std::runtime_error("there is no backdrop \"" + options.backdropResource + "\"");

    SceneObject& backdrop = SetBox(source->Instantiate(Placement::Under(Object())), UiBox::Fill());
    if (options.backdropAlpha) backdrop.Require<UiImage>().color.a = *options.backdropAlpha;
    if (options.closeOnBackdropTap.value_or(closeOnBackdropTap)) {
        UiButton& button = backdrop.Add<UiButton>();
        button.showsPress = false;
        button.onClick.Add(*this, [this, &backdrop] { OnBackdropTapped(backdrop); });
    }
    return backdrop;
}

void ModalContainer::OnBackdropTapped(const SceneObject& backdrop) {
    // Compares by identity, so the backdrop of a modal lower down, or of one in transition, closes
    // nothing.
    if (!stack.empty() && stack.back().backdrop.Get() == &backdrop) StartRoutine(Pop(true));
}

}  // namespace Rubbleyard
