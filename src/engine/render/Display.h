#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/scene/System.h"

namespace Rubbleyard {

/// The screen as the game sees it. The host reports the window's size here and obeys the wishes below.
class Display final : public System {
public:
    static constexpr Int2 DefaultSize{1280, 720};

    /// Screen refreshes for each frame; 0 does not wait for one.
    int verticalSyncInterval = 0;
    /// Frames a second at most; 0 is no cap.
    int frameRateCap = 60;
    /// Frames go on while the window has no focus.
    bool runInBackground = false;
    /// Seconds without a touch before the screen may sleep; unset leaves that to the system.
    std::optional<int> sleepTimeout;

    /// In pixels. Screen positions and the interface always use this size, whatever the resolution.
    Int2 WindowSize() const { return windowSize; }
    void SetWindowSize(Int2 size) { windowSize = glm::max(size, 1); }
    float Aspect() const { return static_cast<float>(windowSize.x) / static_cast<float>(windowSize.y); }

    /// Asks for the scene to be drawn at this size and stretched over the window. The desktop's mode stays.
    void SetResolution(Int2 size) { resolution = size; }
    /// What `SetResolution` last asked for; until then, the window's size.
    Int2 Resolution() const { return resolution.value_or(windowSize); }
    /// The resolution, but never more than the window holds.
    Int2 RenderSize() const { return glm::clamp(Resolution(), Int2(1), windowSize); }

private:
    Int2 windowSize = DefaultSize;
    std::optional<Int2> resolution;
};

}  // namespace Rubbleyard
