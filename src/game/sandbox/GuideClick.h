#pragma once

#include "engine/base/Event.h"
#include "engine/ui/UiRect.h"

namespace Rubbleyard {

class UserGuide;

/// One step of the spawn guide: a place to tap.
class GuideClick : public Component {
public:
    Ref<UserGuide> Guide;
    Event<> OnClick;
    /// The tap also places the selected item in the middle of the screen.
    bool invokeClick = false;
    Ref<UiRect> clickButton;
    /// What `clickButton` stays over; optional.
    Ref<SceneObject> followTarget;

    void Click();

    void OnEnable() override { Follow(); }
    void OnFixedUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace Rubbleyard
