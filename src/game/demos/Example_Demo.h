/*
 * Wires two buttons straight to the sword and two to a shared step that sets off an animation and
 * picks the camera for it. Until one of the latter is pressed, the cameras stay as the scene has
 * them.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "game/blade/LaserSword.h"

namespace Rubbleyard::Tavrensk {

/// Connects the four buttons of the laser sword's demonstration.
class Example_Demo final : public Component {
public:
    // These texts serve both as the animator's trigger names and as the choice of camera.
    static constexpr std::string_view IdleTrigger = "idle";
    static constexpr std::string_view HitTrigger = "hit";

    Ref<UiButton> showButton;
    Ref<UiButton> hideButton;
    Ref<UiButton> characterHitButton;
    Ref<UiButton> characterIdleButton;
    Ref<LaserSword> laserSword;
    Ref<Animator> characterAnimator;
    /// Watches the character at rest.
    Ref<Camera> camera1;
    /// Watches the hit.
    Ref<Camera> camera2;

    void OnStart() override {
        showButton->onClick.Add(*laserSword, &LaserSword::Enable);
        hideButton->onClick.Add(*laserSword, &LaserSword::Disable);
        characterIdleButton->onClick.Add(*this, [this] { Present(IdleTrigger); });
        characterHitButton->onClick.Add(*this, [this] { Present(HitTrigger); });
    }

private:
    void Present(std::string_view trigger) const {
        characterAnimator->SetTrigger(trigger);
        // Each of the two triggers leaves exactly one camera on. A third one would switch both
        // off, so it needs a case of its own here.
        camera1->SetEnabled(trigger == IdleTrigger);
        camera2->SetEnabled(trigger == HitTrigger);
    }
};

}  // namespace Rubbleyard::Tavrensk
