#pragma once

#include "engine/base/Event.h"
#include "engine/scene/SceneObject.h"

namespace Rubbleyard {

/// An overlay that shows itself on request and says when its showing is over.
class TutorialActive : public Component {
public:
    bool ActiveOnStart = false;
    Event<> OnShowCompleted;

    void Active() { Object().Show(); }
    void END() { OnShowCompleted.Raise(); }

    void OnStart() override {
        if (!ActiveOnStart) Object().Hide();
    }
};

}  // namespace Rubbleyard
