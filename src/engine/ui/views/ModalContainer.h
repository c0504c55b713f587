#pragma once

#include "engine/math/Color.h"
#include "engine/ui/views/ViewContainer.h"

namespace Rubbleyard {

/// A stack of modal windows, each over a backdrop of its own.
class ModalContainer final : public ViewContainer {
public:
    Color backdropColor = Color::Black.WithAlpha(0.5f);
    bool closeOnBackdropTap = false;

    Routine Push(ModalOptions options) { return InTurn(RunPush(std::move(options))); }
    /// Throws when the stack is empty.
    Routine Pop(bool animated) { return InTurn(RunPop(animated)); }

private:
    struct Entry {
        Ref<View> view;
        Ref<SceneObject> backdrop;
    };

    Routine RunPush(ModalOptions options);
    Routine RunPop(bool animated);
    SceneObject& AddBackdrop(const ModalOptions& options);
    void OnBackdropTapped(const SceneObject& backdrop);

    /// The modals that are fully there.
    std::vector<Entry> stack;
};

}  // namespace Rubbleyard
