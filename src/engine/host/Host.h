#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

/// What the game asks of the operating system and hears from it, reached as `Use<Host>()`.
class Host final : public System {
public:
    /// Raised at the start of a frame: with false when the app has left the foreground, with true when it is back.
    Event<bool> onForegroundChanged;
    /// For whatever draws the toasts.
    Event<const std::string&> onToast;

    /// Shows a short system message over the game.
    void ShowToast(const std::string& message);
    /// The latest toasts, oldest first.
    const std::vector<std::string>& Toasts() const { return toasts; }

    bool IsInForeground() const { return inForeground; }
    /// For the window: it was minimised or restored.
    void SetInForeground(bool foreground);

    void DispatchEvents() override;

private:
    std::vector<std::string> toasts;
    bool inForeground = true;
    std::vector<bool> unannounced;
};

}  // namespace Rubbleyard
