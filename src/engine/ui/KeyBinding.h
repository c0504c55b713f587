#pragma once

#include <vector>

#include "engine/input/DesktopTouch.h"

namespace Rubbleyard {

/// On a desktop, holds a finger on the middle of its object while one of the keys is down and nothing covers it.
class KeyBinding final : public KeyControl {
public:
    std::vector<Key> keys;
    /// Shown once the player has used a mouse or a keyboard; optional.
    Ref<SceneObject> hint;

    std::optional<Vec2> FingerPosition(const KeySet& held) const override;
    void OnUpdate() override;
};

}  // namespace Rubbleyard
