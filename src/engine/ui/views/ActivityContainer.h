#pragma once

#include <utility>

#include "engine/ui/views/ViewContainer.h"

namespace Rubbleyard {

/// A set of views that are shown and hidden by name.
class ActivityContainer final : public ViewContainer {
public:
    Routine Show(ActivityOptions options) { return InTurn(RunShow(std::move(options))); }
    Routine Hide(std::string resource, bool animated) { return InTurn(RunHide(std::move(resource), animated)); }
    Routine HideAll(bool animated) { return InTurn(RunHide(std::nullopt, animated)); }

private:
    struct Entry {
        Ref<View> view;
        std::string resource;
        std::pair<int, int> order;
    };

    Routine RunShow(ActivityOptions options);
    Routine RunHide(std::optional<std::string> resource, bool animated);

    /// Back to front.
    std::vector<Entry> shown;
};

}  // namespace Rubbleyard
