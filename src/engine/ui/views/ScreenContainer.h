#pragma once

#include "engine/ui/views/ViewContainer.h"

namespace Rubbleyard {

/// A stack of screens, of which the top one is shown.
class ScreenContainer final : public ViewContainer {
public:
    Routine Push(ScreenOptions options) { return InTurn(RunPush(std::move(options))); }
    /// Throws when the stack is empty.
    Routine Pop(bool animated) { return InTurn(RunPop(animated)); }

private:
    struct Entry {
        Ref<View> view;
        bool stays;
    };

    Routine RunPush(ScreenOptions options);
    Routine RunPop(bool animated);

    std::vector<Entry> stack;
};

}  // namespace Rubbleyard
